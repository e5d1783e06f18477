-- Bubble sort of numbers from a fixed linear congruential generator.
local floor = math.floor
local n = 2000
local a = {}
local x = 1.0
for i = 1, n do
  x = x * 16807
  x = x - floor(x / 2147483647) * 2147483647
  a[i] = x
end
for i = n - 1, 1, -1 do
  for j = 1, i do
    if a[j] > a[j + 1] then
      local t = a[j]
      a[j] = a[j + 1]
      a[j + 1] = t
    end
  end
end
print(string.format("bubble %d %d %d", a[1], a[n // 2], a[n]))
