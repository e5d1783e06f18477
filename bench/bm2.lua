-- Rugg/Feldman BM2: a counting loop with a test at its end.
local k = 0
repeat
  k = k + 1
until not (k < 3000000)
print("bm2 " .. k)
