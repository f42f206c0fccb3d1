// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the style bits Windows keeps for the top-level windows of the game:
// the title bar and border a user sees are drawn from these, whatever the
// toolkit meant, so window_borders.sh checks them here.
//
// Usage: window_styles.exe [--pid PID | --image NAME] [--hidden]
//   --pid PID     the windows of that process
//   --image NAME  the windows of every process whose image is NAME (ravlo.exe)
//   --hidden      hidden windows too (by default only visible ones)
//
// One line per window, the title last so that it may hold anything:
//   hwnd=0x... pid=N style=0x........ exstyle=0x........ flags=A,B,...
//   client=X,Y,WxH class=C title=T
// (one line in the output), the client area in screen pixels: where a test
// clicks, whoever draws the frame around it.
// The title and class are UTF-8. Exit status 0 when a window was listed, 1
// when none was, 2 on a usage error.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tlhelp32.h>
#include <wchar.h>

struct filter {
    DWORD pid;             // 0: any process
    const wchar_t* image;  // NULL: any image
    BOOL hidden;
    int listed;
};

// Whether the process PID runs an image named IMAGE (no folder, any case).
static BOOL process_image_is(DWORD pid, const wchar_t* image)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return FALSE;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    BOOL match = FALSE;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID != pid) continue;
        // Some systems give the whole path here: compare the last part only.
        const wchar_t* name = entry.szExeFile;
        for (const wchar_t* p = entry.szExeFile; *p; ++p)
            if (*p == L'\\' || *p == L'/') name = p + 1;
        match = _wcsicmp(name, image) == 0;
        break;
    }
    CloseHandle(snapshot);
    return match;
}

static void print_utf8(const wchar_t* text)
{
    char buffer[1024];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    if (n <= 0) return;
    // Keep one window on one line whatever its title holds.
    for (char* p = buffer; *p; ++p)
        if (*p == '\n' || *p == '\r') *p = ' ';
    fputs(buffer, stdout);
}

struct bit {
    LONG_PTR mask;
    const char* name;
};

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; each alone is a different frame.
static const struct bit style_bits[] = {
    {WS_POPUP, "WS_POPUP"},           {WS_CHILD, "WS_CHILD"},           {WS_THICKFRAME, "WS_THICKFRAME"},
    {WS_SYSMENU, "WS_SYSMENU"},       {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"}, {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"},
};
static const struct bit exstyle_bits[] = {
    {WS_EX_TOOLWINDOW, "WS_EX_TOOLWINDOW"},   {WS_EX_DLGMODALFRAME, "WS_EX_DLGMODALFRAME"},
    {WS_EX_WINDOWEDGE, "WS_EX_WINDOWEDGE"},   {WS_EX_CLIENTEDGE, "WS_EX_CLIENTEDGE"},
    {WS_EX_STATICEDGE, "WS_EX_STATICEDGE"},   {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"},
    {WS_EX_CONTEXTHELP, "WS_EX_CONTEXTHELP"}, {WS_EX_TOPMOST, "WS_EX_TOPMOST"},
};

static void print_flags(LONG_PTR style, LONG_PTR exstyle)
{
    const char* separator = "";
    if ((style & WS_CAPTION) == WS_CAPTION) {
        fputs("WS_CAPTION", stdout);
        separator = ",";
    } else if (style & WS_DLGFRAME) {
        fputs("WS_DLGFRAME", stdout);
        separator = ",";
    } else if (style & WS_BORDER) {
        fputs("WS_BORDER", stdout);
        separator = ",";
    }
    for (size_t i = 0; i < sizeof style_bits / sizeof style_bits[0]; ++i)
        if (style & style_bits[i].mask) {
            printf("%s%s", separator, style_bits[i].name);
            separator = ",";
        }
    for (size_t i = 0; i < sizeof exstyle_bits / sizeof exstyle_bits[0]; ++i)
        if (exstyle & exstyle_bits[i].mask) {
            printf("%s%s", separator, exstyle_bits[i].name);
            separator = ",";
        }
    if (!*separator) fputs("-", stdout);
}

static BOOL CALLBACK each_window(HWND window, LPARAM data)
{
    struct filter* filter = (struct filter*)data;
    if (!filter->hidden && !IsWindowVisible(window)) return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (filter->pid && pid != filter->pid) return TRUE;
    if (filter->image && !process_image_is(pid, filter->image)) return TRUE;

    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    LONG_PTR exstyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    wchar_t title[512] = L"";
    wchar_t class_name[256] = L"";
    // No message goes to the window for another process's title: a busy game cannot block this.
    InternalGetWindowText(window, title, sizeof title / sizeof title[0]);
    GetClassNameW(window, class_name, sizeof class_name / sizeof class_name[0]);

    RECT client = {0, 0, 0, 0};
    POINT origin = {0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);

    printf("hwnd=0x%llx pid=%lu style=0x%08lx exstyle=0x%08lx flags=", (unsigned long long)(UINT_PTR)window,
           (unsigned long)pid, (unsigned long)style, (unsigned long)exstyle);
    print_flags(style, exstyle);
    printf(" client=%ld,%ld,%ldx%ld class=", origin.x, origin.y, client.right - client.left,
           client.bottom - client.top);
    print_utf8(class_name);
    fputs(" title=", stdout);
    print_utf8(title);
    fputs("\n", stdout);
    filter->listed++;
    return TRUE;
}

static int usage(void)
{
    fputs("usage: window_styles.exe [--pid PID | --image NAME] [--hidden]\n", stderr);
    return 2;
}

int wmain(int argc, wchar_t** argv)
{
    struct filter filter = {0, NULL, FALSE, 0};
    for (int i = 1; i < argc; ++i) {
        if (wcscmp(argv[i], L"--pid") == 0 && i + 1 < argc) {
            wchar_t* end = NULL;
            filter.pid = wcstoul(argv[++i], &end, 10);
            if (!filter.pid || *end) return usage();
        } else if (wcscmp(argv[i], L"--image") == 0 && i + 1 < argc) {
            filter.image = argv[++i];
        } else if (wcscmp(argv[i], L"--hidden") == 0) {
            filter.hidden = TRUE;
        } else {
            return usage();
        }
    }
    // Bytes as they are: UTF-8 titles, and "\n" line ends for the shell that reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    EnumWindows(each_window, (LPARAM)&filter);
    fflush(stdout);
    return filter.listed ? 0 : 1;
}
