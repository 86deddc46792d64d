/*
 * Turns a chapter number into its digit's character, 3 into '3'.
 */
#include "common/program.h"

namespace korindel::common {

int DispatchCodeOfChapter(int chapter) {
  return '0' + chapter;
}

}  // namespace korindel::common
