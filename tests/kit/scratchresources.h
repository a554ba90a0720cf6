// A resources folder of the test's own, in the system's temporary folder:
// made empty and set as the resources folder for the test's lifetime, then
// the earlier folder set again and this one removed.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "kit/picture.h"

class ScratchResources {
 public:
  explicit ScratchResources(const std::string& name)
      : saved_(kit::resourcesFolder()),
        dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    kit::setResourcesFolder(dir_.string());
  }
  ~ScratchResources() {
    kit::setResourcesFolder(saved_);
    std::filesystem::remove_all(dir_);
  }
  ScratchResources(const ScratchResources&) = delete;
  ScratchResources& operator=(const ScratchResources&) = delete;

  // The folder that was set before: the shipped pictures in the tests.
  const std::optional<std::string>& shipped() const { return saved_; }
  void write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream(dir_ / fileName, std::ios::binary) << bytes;
  }

 private:
  std::optional<std::string> saved_;
  std::filesystem::path dir_;
};

// The bytes of a file, empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The shipped GIFs and JPEGs (the files whose check walks their data), by
// name, sorted.
inline std::vector<std::string> shippedGifsAndJpegs() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_RESOURCES_DIR)) {
    const auto extension = entry.path().extension();
    if (extension == ".gif" || extension == ".jpg") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
