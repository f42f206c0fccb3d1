<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_TW">
<context>
    <name>CellAccessible</name>
    <message>
        <source> 已消去</source>
        <extracomment>Spoken by a screen reader, never shown: added to a cell&apos;s name once its number is called.</extracomment>
        <translation> crossed out</translation>
    </message>
    <message>
        <source>你的格子，</source>
        <extracomment>Spoken, never shown: a cell&apos;s description opens with its board, then where it sits.</extracomment>
        <translation>your cell, </translation>
    </message>
    <message>
        <source>電腦的格子，</source>
        <extracomment>Spoken, never shown: a cell&apos;s description opens with its board, then where it sits.</extracomment>
        <translation>computer’s cell, </translation>
    </message>
    <message>
        <source>一</source>
        <extracomment>Row or column 1, spoken in &quot;第%1橫列，第%2直行&quot;.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <extracomment>Row or column 2, spoken in &quot;第%1橫列，第%2直行&quot;.</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <extracomment>Row or column 3, spoken in &quot;第%1橫列，第%2直行&quot;.</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <extracomment>Row or column 4, spoken in &quot;第%1橫列，第%2直行&quot;.</extracomment>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <extracomment>Row or column 5, spoken in &quot;第%1橫列，第%2直行&quot;.</extracomment>
        <translation>5</translation>
    </message>
    <message>
        <source>第%1橫列，第%2直行</source>
        <extracomment>Spoken, never shown: where a cell sits; %1 is its row and %2 its column, counted from the top left.</extracomment>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>取消上一個數字</source>
        <extracomment>Spoken, never shown: the hand-entry cells&apos; second action, what a right click does; word it as the hand-entry window&apos;s label does.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>蓋著</source>
        <extracomment>Spoken, never shown: the name of a covered cell of the computer&apos;s board.</extracomment>
        <translation>covered</translation>
    </message>
    <message>
        <source>空白</source>
        <extracomment>Spoken, never shown: the name of a hand-entry cell with no number placed yet.</extracomment>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the terminal, before &quot;Try ... --help&quot;: %1 is the option as typed.</extracomment>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the terminal: %1 is one of Qt&apos;s own options that takes a value (such as -style), given without it.</extracomment>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>A number-grid line game against the computer.
Without options it opens the game.</source>
        <extracomment>Under the usage line of --help: what the game is, in the words of its desktop entry. A terminal line holds about 80 characters.</extracomment>
        <translation>A number-grid line game against the computer.
Without options it opens the game.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work as well, for example -style NAME,
-platform NAME and -reverse.</source>
        <extracomment>The last lines of --help: keep the options (-style NAME, -platform NAME, -reverse) as they are.</extracomment>
        <translation>Qt&apos;s own options work as well, for example -style NAME,
-platform NAME and -reverse.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>On the terminal: %1 is a word given on the command line that is no option.</extracomment>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 Try &apos;%2 --help&apos;.</source>
        <extracomment>%1 says what is wrong, %2 is the program&apos;s name.</extracomment>
        <translation>%1 Try &apos;%2 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>、</source>
        <extracomment>Between the called numbers a screen reader reads from a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>確定</source>
        <extracomment>The one button of a computer taunt&apos;s message box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>嗯，不錯，能跟電腦玩成平手</source>
        <extracomment>Computer taunt 1: the player&apos;s call drew the game.</extracomment>
        <translation>Hmm, not bad: you held the computer to a draw.</translation>
    </message>
    <message>
        <source>雖然你贏了，電腦想這只是你運氣好，有膽就再來一場</source>
        <extracomment>Computer taunt 2: the player&apos;s call won the game for the player.</extracomment>
        <translation>You won, but the computer calls it luck. Play again if you dare.</translation>
    </message>
    <message>
        <source>笨蛋，你讓電腦贏了</source>
        <extracomment>Computer taunt 3: the player&apos;s own call completed the computer&apos;s winning lines.</extracomment>
        <translation>Dummy! You handed the computer the win.</translation>
    </message>
    <message>
        <source>電腦知道是因為你運氣好，才能跟電腦玩成平手</source>
        <extracomment>Computer taunt 4: the computer&apos;s call drew the game.</extracomment>
        <translation>The computer knows you only drew by luck.</translation>
    </message>
    <message>
        <source>.....電腦居然讓你贏了.....</source>
        <extracomment>Computer taunt 5: the computer&apos;s own call completed the player&apos;s winning lines.</extracomment>
        <translation>The computer… actually let you win…</translation>
    </message>
    <message>
        <source>電腦贏了，這乃是預料中事</source>
        <extracomment>Computer taunt 6: the computer&apos;s call won the game for the computer.</extracomment>
        <translation>The computer won, just as expected.</translation>
    </message>
    <message>
        <source>電腦放話 - %1</source>
        <extracomment>The computer taunt&apos;s window title; %1 is its number, 1 to 6. The help names the six taunts as these titles do.</extracomment>
        <translation>Computer taunt #%1</translation>
    </message>
</context>
<context>
    <name>ravlo::AboutWindow</name>
    <message>
        <source>Ravlo V1.00  數字連線小遊戲
謝謝你來玩，祝你連線成功！</source>
        <extracomment>The credit box: two short centred lines, in a box 225 px wide and two lines high. Describe the game as --help and the desktop entry do.</extracomment>
        <translation>Ravlo V1.00: a number-grid line game
Thanks for playing. Good luck!</translation>
    </message>
    <message>
        <source>第一行:17.24.1.8.15,第二:23.5.7.14.16 ,4.6.13.20.22,10.12.19.21.3,11.18.25.2.9</source>
        <extracomment>The credit box&apos;s tooltip: the rows of a board whose rows and diagonals all add up to 65, one of the two secrets; keep the numbers and their order.</extracomment>
        <translation>Row 1: 17 24 1 8 15; row 2: 23 5 7 14 16; row 3: 4 6 13 20 22; row 4: 10 12 19 21 3; row 5: 11 18 25 2 9</translation>
    </message>
    <message>
        <source>關於   Ravlo V1.00.exe</source>
        <extracomment>The about window&apos;s title. &quot;Ravlo V1.00.exe&quot; is the program&apos;s file name; the label beside the icon reads &quot;Ravlo V 1.01.exe&quot; in every language, as the original has it.</extracomment>
        <translation>About Ravlo V1.00.exe</translation>
    </message>
    <message>
        <source>本程式如有任何BUG或是想看原始碼歡迎來e-mail告訴我</source>
        <extracomment>One centred line of 337 px.</extracomment>
        <translation>Found a bug, or want the source code? E-mail me.</translation>
    </message>
    <message>
        <source>但請不要把本程式用在不當用途</source>
        <extracomment>One line of 177 px, under the line above: it reads as its &quot;but&quot;.</extracomment>
        <translation>But please don’t misuse Ravlo.</translation>
    </message>
    <message>
        <source>本程式有兩大密技，一是在填數字的時候，使輸入的每一行的相加為65(如右圖每行相加為15)，另一個就自己找吧，找到你會&quot;如有神助&quot;</source>
        <extracomment>Hints at the two secrets: a hand-placed board whose five rows and two diagonals each add up to 65 (its columns are not tested), as each row and diagonal of the 3 x 3 square at its right adds up to 15, and the name code, which brings &quot;divine help&quot; (word it as the player&apos;s name box&apos;s tooltip does). A label of 265 x 41 px: three lines of Chinese, but only two of Latin letters, whose three lines would need 41.4 px.</extracomment>
        <translation>Two secrets: make each row and both diagonals 65 (as 15 at right); find the other for “divine help”.</translation>
    </message>
</context>
<context>
    <name>ravlo::HandEntryDialog</name>
    <message>
        <source>亂數</source>
        <extracomment>The title of the window where the player places the numbers by hand (the original&apos;s word means &quot;random&quot;); name it as the new-game dialog names that choice. 207 px wide.</extracomment>
        <translation>Your numbers</translation>
    </message>
    <message>
        <source>用滑鼠左鍵填入數字  ,         用滑鼠右鍵取消上一個數字</source>
        <extracomment>Above the cells, centred in a label of 149 x 44 px whose last 4 px lie under the cells: two lines. The blanks push the second half onto the second line; a line break does as well. Word the right click as the cells&apos; spoken action.</extracomment>
        <translation>Left click: place a number.
Right click: undo.</translation>
    </message>
    <message>
        <source>上一步</source>
        <extracomment>A button of 65 x 25 px: back to the new-game dialog.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>重新再填</source>
        <extracomment>A button of 65 x 25 px: takes every placed number off, to place them again.</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>開始遊戲</source>
        <extracomment>A button of 65 x 25 px (57 px for its text, in any face the language may get): starts the game; word it as the new-game dialog&apos;s start button.</extracomment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ravlo::HelpWindow</name>
    <message>
        <source>說明主題</source>
        <extracomment>The help window&apos;s title; word it as the help menu&apos;s item that opens it.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>在一開始雙方都有25格，其中排好1~25不規則順序的數字，在輪到你時，選擇其中一格數字劃掉，電腦也會選擇其中一格數字劃掉，劃掉的五格成一直線(直的、橫的、斜的皆可)，直到一方有直線五條時，即告勝利。</source>
        <extracomment>The rules, in a label of 241 x 65 px: five lines of Chinese, four of Latin letters. It says five lines win, the default; the new-game dialog sets the number.</extracomment>
        <translation>Both boards hold 1–25 in no set order. Take turns calling a number; it is crossed out on both. A row, column or diagonal fully crossed out is a line. First to five lines wins.</translation>
    </message>
    <message>
        <source>電腦放話的情形一共有六種(2x3)，分別是你點的/電腦點 x 你贏/平手/電腦贏</source>
        <extracomment>The six computer taunts: who made the deciding call, times how the game came out. Two lines in a label of 233 x 33 px; name the taunts as their windows&apos; titles do.</extracomment>
        <translation>Six computer taunts (2 × 3): who called last, and whether you won, drew or lost.</translation>
    </message>
</context>
<context>
    <name>ravlo::MainWindow</name>
    <message>
        <source>數字連線遊戲：劃掉數字，連成直線</source>
        <extracomment>The main window&apos;s caption, after &quot;RAVLO! --- &quot;.</extracomment>
        <translation>Number-grid line game: cross out numbers, make lines</translation>
    </message>
    <message>
        <source>你的分數</source>
        <extracomment>The player&apos;s score box&apos;s tooltip; a screen reader says it before the score.</extracomment>
        <translation>Your score</translation>
    </message>
    <message>
        <source>電腦的分數</source>
        <extracomment>The computer&apos;s score box&apos;s tooltip; a screen reader says it before the score.</extracomment>
        <translation>Computer’s score</translation>
    </message>
    <message>
        <source>你的狀態</source>
        <extracomment>The tooltip of the frame round the player&apos;s board (its title is the player&apos;s name).</extracomment>
        <translation>Your board</translation>
    </message>
    <message>
        <source>你的格子:綠色是未消去的 , 紅色是已消去</source>
        <extracomment>The tooltip of each cell of the player&apos;s board: what its colours mean.</extracomment>
        <translation>Your cells: green ones are not crossed out yet, red ones are</translation>
    </message>
    <message>
        <source>電腦的狀態</source>
        <extracomment>The tooltip of the frame round the computer&apos;s board (its title is the computer&apos;s name).</extracomment>
        <translation>Computer’s board</translation>
    </message>
    <message>
        <source>電腦的格子:綠色是未消去的 , 紅色是已消去</source>
        <extracomment>The tooltip of each cell and cover of the computer&apos;s board: what its colours mean. Its green cells lie under their covers until the game ends: green means not crossed out, not &quot;open&quot;.</extracomment>
        <translation>Computer’s cells: green ones are not crossed out yet, red ones are</translation>
    </message>
    <message>
        <source>你點過的數字</source>
        <extracomment>The tooltip of the narrow list of the player&apos;s called numbers; a screen reader names the list by it.</extracomment>
        <translation>Numbers you called</translation>
    </message>
    <message>
        <source>電腦點過的數字</source>
        <extracomment>The tooltip of the narrow list of the computer&apos;s called numbers; a screen reader names the list by it.</extracomment>
        <translation>Numbers the computer called</translation>
    </message>
    <message>
        <source>遊戲(G)</source>
        <extracomment>The game menu; &quot;(G)&quot; names its letter and is no access key.</extracomment>
        <translation>Game</translation>
    </message>
    <message>
        <source>新的一局</source>
        <extracomment>A game menu item (F2): opens the new-game dialog.</extracomment>
        <translation>New game…</translation>
    </message>
    <message>
        <source>重新開始</source>
        <extracomment>A game menu item: a new game on the same board of the player&apos;s against a reshuffled computer.</extracomment>
        <translation>Restart</translation>
    </message>
    <message>
        <source>結束</source>
        <extracomment>The game menu&apos;s last item: ends the program.</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>說明(H)</source>
        <extracomment>The help menu; &quot;(H)&quot; names its letter and is no access key.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>說明主題</source>
        <extracomment>The help menu&apos;s item that opens the rules (F1); the help window&apos;s title says the same.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>關於...</source>
        <extracomment>The help menu&apos;s item that opens the about window.</extracomment>
        <translation>About…</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>The title of the player&apos;s frame before the first game names the player.</extracomment>
        <translation>Player</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The title of the computer&apos;s frame before the first game names the computer.</extracomment>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>ravlo::NewGameDialog</name>
    <message>
        <source>新遊戲</source>
        <extracomment>The new-game dialog&apos;s title; the dialog is 191 px wide when folded.</extracomment>
        <translation>New game</translation>
    </message>
    <message>
        <source>歡迎來到Ravlo遊戲</source>
        <extracomment>Beside the icon at the top of the new-game dialog: one line of 113 px.</extracomment>
        <translation>Welcome to Ravlo</translation>
    </message>
    <message>
        <source>請輸入您的大名:</source>
        <extracomment>Left of the player&apos;s name box, which covers all past its first 88 px; a longer text is squeezed. A screen reader names the box by it.</extracomment>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>不想輸入就打Vantrel吧 , 用我的名字保證&quot;如有神助&quot; !</source>
        <extracomment>The player&apos;s name box&apos;s tooltip, hinting at the name code: keep &quot;Vantrel&quot; as it is, and &quot;divine help&quot; as the about window words it.</extracomment>
        <translation>No name in mind? Type Vantrel: my name promises “divine help”!</translation>
    </message>
    <message>
        <source>                    電腦:</source>
        <extracomment>The blanks set the word just left of the computer&apos;s name box, as the label above ends at the player&apos;s; a blank is a quarter of a character wide, and the box covers all past the first 88 px. A screen reader names the box by it.</extracomment>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>當然是打你仇人的名字</source>
        <extracomment>The computer&apos;s name box&apos;s tooltip: whose name to give the computer.</extracomment>
        <translation>Your worst enemy’s name, of course</translation>
    </message>
    <message>
        <source>開始遊戲</source>
        <extracomment>The start button (105 x 25 px) and its tooltip; the hand-entry window&apos;s start button says the same.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>進階選項</source>
        <extracomment>The tooltip of the button that unfolds the panel of choices, while it reads &quot;進階&gt;&gt;&quot;.</extracomment>
        <translation>More options</translation>
    </message>
    <message>
        <source>勝利條件</source>
        <extracomment>The title of the frame that holds the number of lines that wins; the frame is 169 px wide.</extracomment>
        <translation>To win</translation>
    </message>
    <message>
        <source>得到                 條勝利</source>
        <extracomment>The blanks leave room for the scroll bar with the number of lines on it, which lies over them; a blank is a quarter of a character wide. The label is 121 px wide and reads with the number: &quot;get 5 lines&quot;.</extracomment>
        <translation>Get                   lines</translation>
    </message>
    <message>
        <source>Ravlo的先後順序</source>
        <extracomment>The tooltip of the choice of who calls first; name the choice as the frame&apos;s title does.</extracomment>
        <translation>Who starts the game</translation>
    </message>
    <message>
        <source>先後順序</source>
        <extracomment>The title of the frame round the choice of who calls first; the frame is 105 px wide.</extracomment>
        <translation>Who starts</translation>
    </message>
    <message>
        <source>你先開始</source>
        <extracomment>The option that the player calls first: 73 px, its round button included.</extracomment>
        <translation>You</translation>
    </message>
    <message>
        <source>電腦開始</source>
        <extracomment>The option that the computer calls first: 73 px, its round button included.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>你要如何決定1~25的數字排列方式</source>
        <extracomment>The tooltip of the choice of how the player&apos;s numbers 1 to 25 are laid out.</extracomment>
        <translation>How your numbers 1 to 25 are laid out</translation>
    </message>
    <message>
        <source>數字順序</source>
        <extracomment>The title of the frame round the choice of how the player&apos;s numbers are laid out; the frame is 105 px wide.</extracomment>
        <translation>Your numbers</translation>
    </message>
    <message>
        <source>亂數決定</source>
        <extracomment>The option that the player&apos;s numbers are dealt at random: 73 px, its round button included.</extracomment>
        <translation>Random</translation>
    </message>
    <message>
        <source>自行輸入</source>
        <extracomment>The option that the player places the numbers by hand, in the hand-entry window: 73 px, its round button included.</extracomment>
        <translation>By hand</translation>
    </message>
    <message>
        <source>得到 %1 條勝利</source>
        <extracomment>What a screen reader says of the win-lines bar; %1 is the number of lines.</extracomment>
        <translation>%1 lines win</translation>
    </message>
    <message>
        <source>進階&gt;&gt;</source>
        <extracomment>The button that unfolds the panel of choices: 65 x 25 px.</extracomment>
        <translation>More &gt;&gt;</translation>
    </message>
    <message>
        <source>進階&lt;&lt;</source>
        <extracomment>The button that folds the panel of choices away: 65 x 25 px.</extracomment>
        <translation>Less &lt;&lt;</translation>
    </message>
    <message>
        <source>進階選項</source>
        <comment>fold</comment>
        <extracomment>The tooltip of the same button while it reads &quot;進階&lt;&lt;&quot; and folds the panel away.</extracomment>
        <translation>Fewer options</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The player&apos;s name until the player types another: a name, not a sentence.</extracomment>
        <translation>Player</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer&apos;s name until the player types another.</extracomment>
        <translation>Computer</translation>
    </message>
</context>
</TS>
