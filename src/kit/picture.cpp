#include "kit/picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "kit/qt/internal.h"
#include "kit/wholepicture.h"

namespace kit {

using detail::qs;
using detail::ss;

namespace {

struct PictureState {
  bool folderSet = false;
  std::optional<std::string> folder;
  std::vector<std::string> reads;
};

PictureState& state() {
  static PictureState s;
  return s;
}

bool isFolder(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace

const QImage& detail::PictureData::drawn() {
  if (!whiteTransparent) return image;
  if (transparentImage.isNull()) {
    transparentImage = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparentImage.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(transparentImage.scanLine(y));
      for (int x = 0; x < transparentImage.width(); ++x)
        if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
  }
  return transparentImage;
}

Picture::Picture(std::unique_ptr<detail::PictureData> data) : data_(std::move(data)) {}
Picture::~Picture() = default;
int Picture::width() const { return data_->image.width(); }
int Picture::height() const { return data_->image.height(); }
const std::string& Picture::fileName() const { return data_->fileName; }
std::uint32_t Picture::pixel(int x, int y) const { return data_->drawn().pixel(x, y); }
bool Picture::whiteTransparent() const { return data_->whiteTransparent; }
void Picture::setWhiteTransparent(bool on) { data_->whiteTransparent = on; }

std::optional<std::string> resourcesFolder() {
  if (state().folderSet) {
    if (state().folder && isFolder(qs(*state().folder))) return state().folder;
    return std::nullopt;
  }
  const QString exeDir = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {exeDir + "/resources", exeDir + "/../share/quorvel/resources"})
    if (isFolder(candidate)) return ss(QDir(candidate).absolutePath());
  return std::nullopt;
}

void setResourcesFolder(std::optional<std::string> folder) {
  state().folderSet = true;
  state().folder = std::move(folder);
}

PictureRef openPicture(const std::string& fileName) {
  const auto folder = resourcesFolder();
  if (!folder) return nullptr;
  // Only plain file names: nothing outside the resources folder is read.
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..")
    return nullptr;
  const QString path = qs(*folder) + "/" + qs(fileName);
  // Only a regular file: a pipe or a device would block or never end.
  if (!QFileInfo(path).isFile()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  // A file that is not whole gives no picture: the toolkit's readers would
  // fill in a cut or corrupt GIF or JPEG and show it garbled.
  QByteArray bytes = file.readAll();
  if (!pictureIsWhole(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) return nullptr;
  QImage image;
  {
    // A damaged file gives no picture, and nothing on the terminal.
    const detail::Silence quiet;
    // Decoded from the bytes just read, the format going by the file's
    // name first and its contents after, as a reader of the file does.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    image = reader.read();
  }
  if (image.isNull()) return nullptr;
  auto data = std::make_unique<detail::PictureData>();
  data->image = std::move(image);
  data->fileName = fileName;
  state().reads.push_back(fileName);
  return std::make_shared<Picture>(std::move(data));
}

const std::vector<std::string>& picturesRead() { return state().reads; }

}  // namespace kit
