-999
-999
EN
KEV
CS
B
0.0, 1.0, 2.0
0, 50, 100
Unsym C
