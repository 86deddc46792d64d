' Ellipses from very flat to very tall, one to a cell, radius 38 when
' wider than high and 24 when higher than wide.
SCREEN 1
CIRCLE (40,25),38,1,,,0.05
CIRCLE (120,25),38,2,,,0.1
CIRCLE (200,25),38,3,,,0.2
CIRCLE (280,25),38,1,,,0.3
CIRCLE (40,75),38,2,,,0.4
CIRCLE (120,75),38,3,,,0.65
CIRCLE (200,75),38,1,,,0.8
CIRCLE (280,75),38,2,,,0.9
CIRCLE (40,125),38,3,,,0.99
CIRCLE (120,125),24,1,,,1.01
CIRCLE (200,125),24,2,,,1.1
CIRCLE (280,125),24,3,,,1.25
CIRCLE (40,175),24,1,,,1.5
CIRCLE (120,175),24,2,,,1.75
CIRCLE (200,175),24,3,,,3
CIRCLE (280,175),24,1,,,6
