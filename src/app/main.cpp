#include <cstdio>

int main() {
  std::puts("zephly");
  return 0;
}
