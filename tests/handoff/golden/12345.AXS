ANG
ADEG
-999
EN
MEV
DATA
MB
0, 5, 10, 15
1, 10, 100
Curve A
30
0, 5, 10, 15
1, 10, 100
Range B
60
