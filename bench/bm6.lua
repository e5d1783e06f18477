-- Rugg/Feldman BM6: BM5 with an inner FOR loop.
local function sub820() end
local k, a, l = 0, 0, 0
local m = {0, 0, 0, 0, 0, 0}
repeat
  k = k + 1
  a = k / 2 * 3 + 4 - 5
  sub820()
  for i = 1, 5 do l = i end
  l = l + 1
until not (k < 600000)
print(string.format("bm6 %d %d %d", k, a, l))
