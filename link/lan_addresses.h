// "Получить свои IP-адреса" of the welcome dialog: the boxes EditIP1..EditIP6 filled with the
// machine's own addresses, the public one the web service sees, and the loopback address.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace welka {

struct AddressBox {
  QString text;
  QString hint;
  bool operator==(const AddressBox&) const = default;
};

inline constexpr int kAddressBoxes = 6;

// The IPv4 addresses of the machine's interfaces, loopback left out, at most six.
QStringList OwnIpv4Addresses();

// The boxes in order: the interface addresses, then the public address (empty when the service
// did not answer) with the service's address as its hint, then "127.0.0.1" with the hint "Loop";
// at most six boxes, the rest dropped.
std::vector<AddressBox> AddressBoxes(const QStringList& own, const std::optional<QString>& publicAddress,
                                     const QString& serviceHint);

}  // namespace welka
