/*
 * Lists the machine's IPv4 addresses and lays out the welcome dialog's six boxes: interface
 * addresses first, then the public address, then loopback.
 */
#include "link/lan_addresses.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace welka {

QStringList OwnIpv4Addresses() {
  QStringList out;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback()) continue;
    out << a.toString();
    if (out.size() == kAddressBoxes) break;
  }
  return out;
}

std::vector<AddressBox> AddressBoxes(const QStringList& own, const std::optional<QString>& publicAddress,
                                     const QString& serviceHint) {
  std::vector<AddressBox> boxes;
  for (const QString& a : own) boxes.push_back({a, QString()});
  boxes.push_back({publicAddress.value_or(QString()), serviceHint});
  boxes.push_back({QStringLiteral("127.0.0.1"), QStringLiteral("Loop")});
  // With six interface addresses, the public and loopback boxes are the ones cut; with four, all
  // six boxes are used.
  if (boxes.size() > kAddressBoxes) boxes.resize(kAddressBoxes);
  return boxes;
}

}  // namespace welka
