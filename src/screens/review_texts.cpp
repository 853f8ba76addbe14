/*
 * Finds a move class's wording by using its enum value as the index into a list of text keys.
 */
#include "screens/review_texts.h"

#include <array>

namespace reversi::screens {

const services::Wording& ClassText(review::MoveClass moveClass) {
  // The order must follow the values of MoveClass.
  static constexpr std::array<std::string_view, review::MOVE_CLASS_COUNT> keys{
      "review.class.best", "review.class.good", "review.class.inaccuracy", "review.class.mistake",
      "review.class.blunder"};
  return services::Texts(keys[static_cast<std::size_t>(moveClass)]);
}

}  // namespace reversi::screens
