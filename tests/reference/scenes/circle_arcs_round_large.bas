' Arcs of true circles from radius 20 to 95 about one centre, each from
' and to angles of its own, some with radii: at these sizes the ends
' fall on the row or column the circle steps along, not on the nearest angle.
SCREEN 1
CIRCLE (160,100),20,1,1.559,-6.068,1
CIRCLE (160,100),25,2,2.368,5.984,1
CIRCLE (160,100),30,3,-1.706,3.041,1
CIRCLE (160,100),35,1,5.978,5.538,1
CIRCLE (160,100),40,2,-2.567,3.175,1
CIRCLE (160,100),45,3,-3.534,-1.421,1
CIRCLE (160,100),50,1,6.204,-0.789,1
CIRCLE (160,100),55,2,-5.605,-5.207,1
CIRCLE (160,100),60,3,5.576,4.309,1
CIRCLE (160,100),65,1,4.705,-0.302,1
CIRCLE (160,100),70,2,-5.029,4.717,1
CIRCLE (160,100),75,3,1.147,3.101,1
CIRCLE (160,100),80,1,-4.765,1.755,1
CIRCLE (160,100),85,2,-2.039,0.930,1
CIRCLE (160,100),90,3,6.120,-4.399,1
CIRCLE (160,100),95,1,-6.201,3.914,1
