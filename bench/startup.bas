PRINT "startup ok"
SYSTEM
