' Curves, arcs and radii clipped by a viewport, in its own coordinates,
' then one more circle once the viewport is gone.
SCREEN 1
LINE (0,0)-(319,199),1,BF
VIEW (60,40)-(259,159),0,3
CIRCLE (0,0),50,2
CIRCLE (199,0),40,3,,,1
CIRCLE (0,119),35,1,,,0.5
CIRCLE (199,119),60,2,,,2
CIRCLE (100,60),110,3
CIRCLE (100,60),75,1,,,1
CIRCLE (100,-30),45,2
CIRCLE (230,60),50,3,,,1.5
CIRCLE (100,60),40,1,-0.5,-2.5
CIRCLE (20,60),60,2,-5.5,-0.8,1
CIRCLE (180,100),70,3,-2,-4,0.65
VIEW
CIRCLE (160,100),30,2
