<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_TW">
<context>
    <name>CellAccessible</name>
    <message>
        <source> 已消去</source>
        <extracomment>Added to a cell&apos;s name once its number is called.</extracomment>
        <translation> crossed out</translation>
    </message>
    <message>
        <source>你的格子，</source>
        <translation>your cell, </translation>
    </message>
    <message>
        <source>電腦的格子，</source>
        <translation>computer&apos;s cell, </translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>第%1橫列，第%2直行</source>
        <extracomment>Where a cell sits: %1 is its row and %2 its column, counted from the top left in words.</extracomment>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>取消上一個數字</source>
        <extracomment>The hand-entry cells&apos; second action: what a right click does.</extracomment>
        <translation>Take back the last number</translation>
    </message>
    <message>
        <source>蓋著</source>
        <extracomment>A covered cell of the computer&apos;s board.</extracomment>
        <translation>covered</translation>
    </message>
    <message>
        <source>空白</source>
        <extracomment>A hand-entry cell with no number placed yet.</extracomment>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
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
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>A number-grid line game against the computer.
Without options it opens the game.</source>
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
        <translation>Qt&apos;s own options work as well, for example -style NAME,
-platform NAME and -reverse.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>嗯，不錯，能跟電腦玩成平手</source>
        <extracomment>Remark 1: the player&apos;s call drew the game.</extracomment>
        <translation>Hm, not bad: a draw against the computer.</translation>
    </message>
    <message>
        <source>雖然你贏了，電腦想這只是你運氣好，有膽就再來一場</source>
        <extracomment>Remark 2: the player&apos;s call won the game for the player.</extracomment>
        <translation>You won, but the computer thinks that was luck. Play again if you dare.</translation>
    </message>
    <message>
        <source>笨蛋，你讓電腦贏了</source>
        <extracomment>Remark 3: the player&apos;s own call completed the computer&apos;s winning lines.</extracomment>
        <translation>Silly you, you let the computer win.</translation>
    </message>
    <message>
        <source>電腦知道是因為你運氣好，才能跟電腦玩成平手</source>
        <extracomment>Remark 4: the computer&apos;s call drew the game.</extracomment>
        <translation>The computer knows only luck got you a draw.</translation>
    </message>
    <message>
        <source>.....電腦居然讓你贏了.....</source>
        <extracomment>Remark 5: the computer&apos;s own call completed the player&apos;s winning lines.</extracomment>
        <translation>.....The computer actually let you win.....</translation>
    </message>
    <message>
        <source>電腦贏了，這乃是預料中事</source>
        <extracomment>Remark 6: the computer&apos;s call won the game for the computer.</extracomment>
        <translation>The computer wins, just as expected.</translation>
    </message>
    <message>
        <source>電腦放話 - %1</source>
        <extracomment>The closing remark&apos;s window title; %1 is its number, 1 to 6.</extracomment>
        <translation>The computer says - %1</translation>
    </message>
</context>
<context>
    <name>ravlo::AboutWindow</name>
    <message>
        <source>Ravlo V1.00  數字連線小遊戲
謝謝你來玩，祝你連線成功！</source>
        <extracomment>Two short centred lines in a box two lines high.</extracomment>
        <translation>Ravlo V1.00  a number-line game
Thanks for playing. Good luck!</translation>
    </message>
    <message>
        <source>第一行:17.24.1.8.15,第二:23.5.7.14.16 ,4.6.13.20.22,10.12.19.21.3,11.18.25.2.9</source>
        <extracomment>The rows of a board whose rows and diagonals all add up to 65; keep the numbers.</extracomment>
        <translation>Row 1: 17.24.1.8.15, row 2: 23.5.7.14.16, 4.6.13.20.22, 10.12.19.21.3, 11.18.25.2.9</translation>
    </message>
    <message>
        <source>關於   Ravlo V1.00.exe</source>
        <translation>About   Ravlo V1.00.exe</translation>
    </message>
    <message>
        <source>本程式如有任何BUG或是想看原始碼歡迎來e-mail告訴我</source>
        <translation>Found a bug, or want the source code? E-mail me.</translation>
    </message>
    <message>
        <source>但請不要把本程式用在不當用途</source>
        <translation>But please don&apos;t misuse it.</translation>
    </message>
    <message>
        <source>本程式有兩大密技，一是在填數字的時候，使輸入的每一行的相加為65(如右圖每行相加為15)，另一個就自己找吧，找到你會&quot;如有神助&quot;</source>
        <extracomment>Hints at the two secrets: a hand-placed board whose lines add up to 65, and the name code.</extracomment>
        <translation>Two secrets: hand-placed lines that add up to 65 (as 15 at right), and one to find for &quot;divine help&quot;.</translation>
    </message>
</context>
<context>
    <name>ravlo::HandEntryDialog</name>
    <message>
        <source>亂數</source>
        <extracomment>The hand-entry window&apos;s title.</extracomment>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>用滑鼠左鍵填入數字  ,         用滑鼠右鍵取消上一個數字</source>
        <extracomment>Two lines in a narrow label: the blanks push the second half onto the second line.</extracomment>
        <translation>Left click: place a number.
Right click: undo the last.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>重新再填</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>開始遊戲</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ravlo::HelpWindow</name>
    <message>
        <source>說明主題</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>在一開始雙方都有25格，其中排好1~25不規則順序的數字，在輪到你時，選擇其中一格數字劃掉，電腦也會選擇其中一格數字劃掉，劃掉的五格成一直線(直的、橫的、斜的皆可)，直到一方有直線五條時，即告勝利。</source>
        <translation>Both boards hold 1 to 25 in random order. Take turns crossing out a number. Five crossed cells in a row, column or diagonal make a line; five lines win.</translation>
    </message>
    <message>
        <source>電腦放話的情形一共有六種(2x3)，分別是你點的/電腦點 x 你贏/平手/電腦贏</source>
        <extracomment>The six closing remarks: who made the deciding call, times how the game came out.</extracomment>
        <translation>Six closing remarks (2x3): who made the last call, times you win, draw or it wins.</translation>
    </message>
</context>
<context>
    <name>ravlo::MainWindow</name>
    <message>
        <source>數字連線遊戲：劃掉數字，連成直線</source>
        <extracomment>The main window&apos;s caption, after &quot;RAVLO! --- &quot;.</extracomment>
        <translation>Number lines: cross out numbers, make lines</translation>
    </message>
    <message>
        <source>你的分數</source>
        <translation>Your score</translation>
    </message>
    <message>
        <source>電腦的分數</source>
        <translation>Computer&apos;s score</translation>
    </message>
    <message>
        <source>你的狀態</source>
        <translation>Your board</translation>
    </message>
    <message>
        <source>你的格子:綠色是未消去的 , 紅色是已消去</source>
        <translation>Your cells: green is open, red is crossed out</translation>
    </message>
    <message>
        <source>電腦的狀態</source>
        <translation>Computer&apos;s board</translation>
    </message>
    <message>
        <source>電腦的格子:綠色是未消去的 , 紅色是已消去</source>
        <translation>Computer&apos;s cells: green is open, red is crossed out</translation>
    </message>
    <message>
        <source>你點過的數字</source>
        <translation>Numbers you called</translation>
    </message>
    <message>
        <source>電腦點過的數字</source>
        <translation>Numbers the computer called</translation>
    </message>
    <message>
        <source>遊戲(G)</source>
        <extracomment>The game menu; &quot;(G)&quot; names its letter and is no access key.</extracomment>
        <translation>Game</translation>
    </message>
    <message>
        <source>新的一局</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>重新開始</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>說明(H)</source>
        <extracomment>The help menu; &quot;(H)&quot; names its letter and is no access key.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>說明主題</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>關於...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>ravlo::NewGameDialog</name>
    <message>
        <source>新遊戲</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>歡迎來到Ravlo遊戲</source>
        <translation>Welcome to Ravlo</translation>
    </message>
    <message>
        <source>請輸入您的大名:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>不想輸入就打Vantrel吧 , 用我的名字保證&quot;如有神助&quot; !</source>
        <extracomment>Hints at the name code: keep &quot;Vantrel&quot; as it is.</extracomment>
        <translation>No name in mind? Type Vantrel: my name promises &quot;divine help&quot;!</translation>
    </message>
    <message>
        <source>                    電腦:</source>
        <extracomment>The blanks set the word just left of the computer&apos;s name box, as the label above ends at the player&apos;s; a blank is a quarter of a character wide.</extracomment>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>當然是打你仇人的名字</source>
        <translation>Your worst enemy&apos;s name, of course</translation>
    </message>
    <message>
        <source>開始遊戲</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>進階選項</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>勝利條件</source>
        <translation>To win</translation>
    </message>
    <message>
        <source>得到                 條勝利</source>
        <extracomment>The blanks leave room for the scroll bar with the number of lines on it, which lies over them; a blank is a quarter of a character wide.</extracomment>
        <translation>Get                   lines</translation>
    </message>
    <message>
        <source>Ravlo的先後順序</source>
        <translation>Who calls first in Ravlo</translation>
    </message>
    <message>
        <source>先後順序</source>
        <translation>Who starts</translation>
    </message>
    <message>
        <source>你先開始</source>
        <translation>You</translation>
    </message>
    <message>
        <source>電腦開始</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>你要如何決定1~25的數字排列方式</source>
        <translation>How your numbers 1 to 25 are laid out</translation>
    </message>
    <message>
        <source>數字順序</source>
        <translation>Your numbers</translation>
    </message>
    <message>
        <source>亂數決定</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>自行輸入</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>得到 %1 條勝利</source>
        <extracomment>What a screen reader says of the win-lines bar; %1 is the number of lines.</extracomment>
        <translation>%1 lines win</translation>
    </message>
    <message>
        <source>進階&gt;&gt;</source>
        <translation>More &gt;&gt;</translation>
    </message>
    <message>
        <source>進階&lt;&lt;</source>
        <translation>Less &lt;&lt;</translation>
    </message>
</context>
</TS>
