' Ellipses twice as high as wide (aspect 2): every radius from 1 to 100 in steps of 4, about one
' centre, so that the largest run off the top and bottom of the screen.
SCREEN 1
CIRCLE (160,100),1,1,,,2
CIRCLE (160,100),5,2,,,2
CIRCLE (160,100),9,3,,,2
CIRCLE (160,100),13,1,,,2
CIRCLE (160,100),17,2,,,2
CIRCLE (160,100),21,3,,,2
CIRCLE (160,100),25,1,,,2
CIRCLE (160,100),29,2,,,2
CIRCLE (160,100),33,3,,,2
CIRCLE (160,100),37,1,,,2
CIRCLE (160,100),41,2,,,2
CIRCLE (160,100),45,3,,,2
CIRCLE (160,100),49,1,,,2
CIRCLE (160,100),53,2,,,2
CIRCLE (160,100),57,3,,,2
CIRCLE (160,100),61,1,,,2
CIRCLE (160,100),65,2,,,2
CIRCLE (160,100),69,3,,,2
CIRCLE (160,100),73,1,,,2
CIRCLE (160,100),77,2,,,2
CIRCLE (160,100),81,3,,,2
CIRCLE (160,100),85,1,,,2
CIRCLE (160,100),89,2,,,2
CIRCLE (160,100),93,3,,,2
CIRCLE (160,100),97,1,,,2
