-- Rugg/Feldman BM7: BM6 storing into an array in the inner loop.
local function sub820() end
local k, a = 0, 0
local m = {0, 0, 0, 0, 0, 0}
repeat
  k = k + 1
  a = k / 2 * 3 + 4 - 5
  sub820()
  for l = 1, 5 do m[l] = a end
until not (k < 400000)
print(string.format("bm7 %d %d %d", k, a, m[5]))
