// Reading pictures: every shipped file of a format opened as a window
// opens it (read, checked whole, decoded), beside the check alone on the
// same files' bytes, which should cost little next to the decode.
//
// Usage: quorvel-bench-pictures [benchmark options]   (offscreen platform)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "benchmain.h"
#include "kit/picture.h"
#include "kit/wholepicture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shipped(const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(*kit::resourcesFolder()))
    if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  return names;
}

void BM_OpenPicture(benchmark::State& state, const std::string& extension) {
  const auto names = shipped(extension);
  for (auto _ : state)
    for (const auto& name : names) benchmark::DoNotOptimize(kit::openPicture(name));
  state.counters["files"] = static_cast<double>(names.size());
}

void BM_WholeCheck(benchmark::State& state, const std::string& extension) {
  std::vector<std::string> files;
  for (const auto& name : shipped(extension)) {
    std::ifstream in(fs::path(*kit::resourcesFolder()) / name, std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (auto _ : state)
    for (const auto& file : files) benchmark::DoNotOptimize(kit::pictureIsWhole(file));
  state.counters["files"] = static_cast<double>(files.size());
}

BENCHMARK_CAPTURE(BM_OpenPicture, gif, std::string(".gif"));
BENCHMARK_CAPTURE(BM_WholeCheck, gif, std::string(".gif"));
BENCHMARK_CAPTURE(BM_OpenPicture, jpg, std::string(".jpg"));
BENCHMARK_CAPTURE(BM_WholeCheck, jpg, std::string(".jpg"));
BENCHMARK_CAPTURE(BM_OpenPicture, png, std::string(".png"));
BENCHMARK_CAPTURE(BM_WholeCheck, png, std::string(".png"));

}  // namespace

int main(int argc, char** argv) {
  return runBenchmarks(argc, argv, [] { kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR)); });
}
