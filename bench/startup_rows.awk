# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up table's rows, from startup_bench's output (labels <platform>/<lang>):
# the programs' medians, the game against the floor (the target) and the empty
# window, and memory (offscreen only). Used by bench/run.sh and bench/wine-startup.sh.
function ms(p) { return sprintf("%.1f ms (%.1f–%.1f)", t[l, p, 5], t[l, p, 6], t[l, p, 7]) }
$1 != "startup" { next }
!($2 in seen) { seen[$2] = 1; order[++n] = $2 }
{ l = $2 }
$3 == "ratio" || $3 == "paired_ratio" || $3 == "cpu_ratio" || $3 == "rss_diff_kb" { r[l, $3, $4, $5] = $6; next }
{ for (k = 4; k <= NF; ++k) t[l, $3, k] = $k }
END {
  for (i = 1; i <= n; ++i) {
    l = order[i]; split(l, part, "/")
    platform = part[1] == "xvfb" ? "Xvfb" : part[1] == "wine" ? "Wine 8, Xvfb (.exe)" : part[1]
    ratio = r[l, "ratio", "ravlo", "floor"]
    met = ratio <= 1.10 ? "yes" : "**no**"
    rss = "(offscreen only)"
    if (part[1] == "offscreen") {
      diff = r[l, "rss_diff_kb", "ravlo", "empty"]
      rss = sprintf("**%+.1f MiB** (%.1f → %.1f)", diff / 1024, t[l, "empty", 9] / 1024, t[l, "ravlo", 9] / 1024)
      met = met " / " (diff <= 10 * 1024 ? "yes" : "**no**")
    }
    printf "| %s | %s | %s | %s | %s | **%s** | %s, %s | %s | %s | %s |\n", part[2], platform, ms("empty"), ms("floor"),
      ms("ravlo"), ratio, r[l, "paired_ratio", "ravlo", "floor"], r[l, "cpu_ratio", "ravlo", "floor"],
      r[l, "ratio", "ravlo", "empty"], rss, met
  }
}
