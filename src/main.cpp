// Quorvel: an algebra and trigonometry tool.
#include "app/app.h"
#include "kit/application.h"

int main(int argc, char** argv) {
  return kit::run(argc, argv, [] { app::startup(); });
}
