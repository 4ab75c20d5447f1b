#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// Which rate-change tool belongs to which printer, and where it is fetched:
// the two download sites (the maker's first) and, per tool, its path on
// both sites and its expected MD5 digest. Everything comes from the
// registry section "Aplicativo Cambio Tasa" with the defaults below; a tool
// whose digest is not configured is never accepted.
class TablaAplicativosCambioTasa {
 public:
  static const QString kSeccion;  // "Aplicativo Cambio Tasa"

  // The brands of the interface family's brand question.
  static constexpr qint32 kMarcaBixolon = 1;  // "BIXOLON, CUSTOM, ACLAS, OKIDATA"
  static constexpr qint32 kMarcaBMC = 2;      // "BMC"

  struct Aplicativo {
    QString Archivo;  // path on the download sites, no leading "/"
    QString MD5;      // 32 hexadecimal digits
  };

  // Two sites as addresses ("https://host[:port][/base]"); an address
  // without a scheme is taken as https. Plain http only when the address
  // says "http://".
  QStringList Sitios;
  Aplicativo Epson;
  Aplicativo Bixolon;
  Aplicativo BMC;

  // The configured table (registry values "Sitio1", "Sitio2", "Epson",
  // "Bixolon", "BMC"; a tool as "path|MD5").
  static TablaAplicativosCambioTasa Leer();
  // The tool of a printer type (and brand for type 1); none for the others.
  std::optional<Aplicativo> Buscar(qint32 tipoImpresora, qint32 marca) const;

  // One download location: what Obtener_HTTP needs.
  struct Ubicacion {
    QString Servidor;
    QString Archivo;
    qint32 Puerto = 443;
    bool UsarSSL = true;
  };
  // The tool's location on a site; none when the address is not usable.
  static std::optional<Ubicacion> UbicacionEn(const QString& sitio, const QString& archivo);
};
