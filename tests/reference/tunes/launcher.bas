' The launcher's greeting tune, played in the foreground.
PLAY "t240o3l8gfl4el8eedel3fl4el8el4dl8ddcdl3el4cl8dl4e"
PLAY "l8eedel4fl8gl4al8al4gl8fl4el8dl4c"
