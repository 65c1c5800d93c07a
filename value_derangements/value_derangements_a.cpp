// Counts the rearrangements of n items in which no position receives an item
// of its own value, by trying every unplaced item of a different value at each
// position in turn. The count is kept in a 32-bit counter that wraps modulo
// 2^32 and is printed as a signed number.
#include <cstdint>
#include <cstdio>

const int MAX_ITEMS = 5007;

int item_count;
int values[MAX_ITEMS];
bool taken[MAX_ITEMS];
uint32_t count;

void place(int d) {
    if (d == item_count + 1) {
        count += 1;
        return;
    }
    for (int i = 1; i <= item_count; i++) {
        if (values[i] == values[d] || taken[i]) continue;
        taken[i] = true;
        place(d + 1);
        taken[i] = false;
    }
}

int main() {
    scanf("%d", &item_count);
    // More items than the tables hold: nothing is stored and nothing counted.
    if (item_count > MAX_ITEMS - 1) {
        printf("%d\n", 0);
        return 0;
    }
    for (int d = 1; d <= item_count; d++) scanf("%d", &values[d]);
    place(1);
    printf("%d\n", static_cast<int32_t>(count));
    return 0;
}
