// POST /avatar.php: a member's photo, a JPEG of exactly 200 x 250 pixels, saved as
// avatars/<nick>.jpg (the nick as the account has it) by an atomic replace.
#include "base/file_io.h"
#include "service/club.h"
#include "service/jpeg_check.h"
#include "service/multipart.h"

namespace welka::service {
namespace {

constexpr int kPhotoWidth = 200;
constexpr int kPhotoHeight = 250;
constexpr std::size_t kMaxPhotoBytes = 256 * 1024;

const FormPart* PartNamed(const std::vector<FormPart>& parts, std::string_view name) {
  for (const FormPart& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

ClubReply Club::UploadPhoto(std::string_view contentType, std::string_view body,
                            const Caller& caller, Store& store) {
  const auto boundary = MultipartBoundary(contentType);
  const auto parts = boundary ? ParseMultipart(body, *boundary) : std::nullopt;
  if (!parts) return {"no", "photo: not a multipart form"};
  const FormPart* nick = PartNamed(*parts, "nick");
  const FormPart* pw = PartNamed(*parts, "pw");
  const FormPart* photo = PartNamed(*parts, "photo");
  if (!nick || !pw || !photo) return {"no", "photo: nick, pw or photo missing"};
  if (photo->data.size() > kMaxPhotoBytes ||
      !IsJpegOfSize(photo->data, kPhotoWidth, kPhotoHeight))
    return {"no", "photo: not a JPEG of 200 x 250 pixels within 256 KiB"};
  std::string why;
  const auto account = SignIn(nick->data, pw->data, caller, store, why);
  if (!account) return {"no", "photo: " + why};
  if (!WithinLimit(store, config_.limits.photosPerAddress, "photos:" + caller.address, caller))
    return {"no", "photo: too many photos from this address"};
  // The nick passed the field check: letters, digits and ! ( ) , - . _ @, never a path.
  const auto path = config_.dataDir / "avatars" / (account->nick + ".jpg");
  if (!ReplaceFileAtomically(path, photo->data, &why)) return {"no", "photo: " + why};
  return {"ok", "photo"};
}

}  // namespace welka::service
