// The photo upload: multipart form, password, JPEG of exactly 200 x 250 pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "net/web_records.h"
#include "net/web_requests.h"
#include "service/jpeg_check.h"
#include "service/multipart.h"
#include "service_fixture.h"

namespace welka::service {
namespace {

using testing::Get;
using testing::Post;

// Builds an RGB JPEG of the given size in memory with libjpeg defaults. jpeg_mem_dest allocates
// `out`, which is freed only after the bytes are copied and the compressor is destroyed.
std::string Jpeg(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    // Each byte is column plus row index, wrapping at 256, so the picture is not flat.
    for (int x = 0; x < width * 3; ++x) row[x] = static_cast<unsigned char>(x + info.next_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// Every part uses boundary XyZ; only a part named "photo" gets a filename and an image/jpeg type,
// so photo data goes as a file part and the rest as plain fields.
std::string Multipart(const std::vector<std::pair<std::string, std::string>>& parts) {
  std::string body;
  for (const auto& [name, data] : parts) {
    body += "--XyZ\r\nContent-Disposition: form-data; name=\"" + name + "\"";
    if (name == "photo") body += "; filename=\"me.jpg\"\r\nContent-Type: image/jpeg";
    body += "\r\n\r\n" + data + "\r\n";
  }
  return body + "--XyZ--\r\n";
}

TEST(Photo, JpegCheck) {
  const std::string good = Jpeg(200, 250);
  EXPECT_TRUE(IsJpegOfSize(good, 200, 250));
  EXPECT_FALSE(IsJpegOfSize(Jpeg(200, 251), 200, 250));
  // Cut-off data, a bare JPEG start with text, an empty string and a damaged middle are all
  // refused, so a correct header alone is not enough.
  EXPECT_FALSE(IsJpegOfSize(good.substr(0, good.size() / 2), 200, 250));  // cut off
  EXPECT_FALSE(IsJpegOfSize(good.substr(0, 200), 200, 250));
  EXPECT_FALSE(IsJpegOfSize("\xFF\xD8\xFF\xE0 not really", 200, 250));
  EXPECT_FALSE(IsJpegOfSize("", 200, 250));
  std::string damaged = good;
  for (std::size_t i = good.size() / 3; i < good.size() / 3 + 64; ++i) damaged[i] = '\xFF';
  EXPECT_FALSE(IsJpegOfSize(damaged, 200, 250));
}

TEST(Photo, MultipartParsing) {
  EXPECT_EQ(MultipartBoundary("multipart/form-data; boundary=XyZ"), "XyZ");
  // The media type and parameter names match in any case, and a quoted boundary keeps its space.
  EXPECT_EQ(MultipartBoundary("Multipart/Form-Data; charset=x; boundary=\"a b\""), "a b");
  EXPECT_EQ(MultipartBoundary("application/x-www-form-urlencoded"), std::nullopt);
  // The photo data holds CRLF and "--X", which look like the start of a boundary but not the full
  // "--XyZ", so the parser must cut only at the real boundary.
  const auto parts = ParseMultipart(Multipart({{"nick", "Bob"}, {"photo", "\r\n--X\r\n"}}), "XyZ");
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "nick");
  EXPECT_EQ((*parts)[0].data, "Bob");
  EXPECT_EQ((*parts)[1].filename, "me.jpg");
  EXPECT_EQ((*parts)[1].data, "\r\n--X\r\n");
  // An empty body, a boundary alone, headers with no end and a body with no closing boundary all
  // give nullopt.
  for (const char* bad : {"", "--XyZ", "--XyZ\r\nno header end", "--XyZ\r\n\r\nno closing"})
    EXPECT_EQ(ParseMultipart(bad, "XyZ"), std::nullopt) << bad;
}

TEST(Photo, UploadThroughTheService) {
  testing::ScratchDir dir;
  testing::RunningService service(
      testing::RunningService::TestOptions(dir.Path(), "sqlite:" + (dir / "welka.db").string()));
  ASSERT_EQ(web::CreateAccountResult(service.Ask(
                web::Request::CreateAccount, web::CreateAccountForm(testing::TestUser("Bob", "pw1234")))),
            0);
  const std::string type = "multipart/form-data; boundary=XyZ";
  const std::string photo = Jpeg(200, 250);
  const struct {
    const char* what;
    std::string body;
    const char* reply;
  } cases[] = {
      {"a wrong password", Multipart({{"nick", "Bob"}, {"pw", "wrong1"}, {"photo", photo}}), "no"},
      {"200 x 251 pixels", Multipart({{"nick", "Bob"}, {"pw", "pw1234"}, {"photo", Jpeg(200, 251)}}), "no"},
      {"not a picture", Multipart({{"nick", "Bob"}, {"pw", "pw1234"}, {"photo", "GIF89a"}}), "no"},
      {"no photo", Multipart({{"nick", "Bob"}, {"pw", "pw1234"}}), "no"},
      {"not multipart", "nick=Bob&pw=pw1234", "no"},
  };
  for (const auto& c : cases) {
    const auto r = Post(service.port(), "/avatar.php", c.body, type);
    EXPECT_EQ(r.status, 200) << c.what;
    EXPECT_EQ(r.body, c.reply) << c.what;
  }
  // None of the refused uploads left a file behind.
  EXPECT_EQ(Get(service.port(), "/avatars/Bob.jpg").status, 404);
  // The nick as the account has it names the file, whatever case was sent.
  const auto r = Post(service.port(), "/avatar.php",
                      Multipart({{"nick", "bob"}, {"pw", "pw1234"}, {"photo", photo}}), type);
  EXPECT_EQ(r.body, "ok");
  const auto got = Get(service.port(), "/avatars/Bob.jpg");
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, photo);
  EXPECT_NE(got.headers.find("image/jpeg"), std::string::npos);
}

}  // namespace
}  // namespace welka::service
