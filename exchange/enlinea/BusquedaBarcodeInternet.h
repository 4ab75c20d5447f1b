#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace pugi {
class xml_node;
}

// The item look-up service reached by barcode: the query document ("ConsultaItem"
// with the code and its kind) is posted through Zel_Internet to
// "activador/consultaitems.aspx" on the look-up host, a setting of this
// installation ("ConsultasInternet", "ServidorConsultaItems"; a host without
// scheme is reached over https); the answer is read with pugixml, which never
// loads a DTD nor resolves an entity (an answer that declares one is refused).
// Pictures are fetched only from http and https addresses, and only web
// pages are handed to the desktop's browser.
class BusquedaBarcodeInternet {
 public:
  // One item the service knows for the code.
  struct Resultado {
    bool valido = false;
    QString clave;  // "_" + supplier code + "_" + identifier ("_" + identifier alone)
    QString titulo;
    QString codigoProveedor;
    QString fabricante;
    QString urlPagina;
    int cantidadImagenes = 0;
    int imagenActual = 0;
    QString codigo;  // the EAN, else the UPC
    QStringList imagenes;
  };

  // Where the service is: host, port and TLS.
  struct Direccion {
    QString host;
    qint32 puerto = 443;
    bool ssl = true;
  };

  static const QString kSeccion;        // "ConsultasInternet"
  static const QString kValorServidor;  // "ServidorConsultaItems"
  static const QString kRuta;           // "activador/consultaitems.aspx"

  // The configured host, as written (empty when not configured).
  static QString ServidorConfigurado();
  // A configured address read: "http://host[:port]" is plain HTTP; anything
  // else is TLS ("https://host[:port]" or a bare host). Empty host when the
  // text names none.
  static Direccion LeerDireccion(const QString& texto);

  // The query document's text: an XML declaration of version 1.0 without
  // encoding, then "ConsultaItem" holding "ClaveA" (empty), "TipoKeyWord"
  // and "KeyWord".
  static QString DocumentoConsulta(const QString& tipo, const QString& codigo);
  // Appends an element with `valor` as its text (an empty value gives an
  // empty text) and returns it.
  static pugi::xml_node XMLAgregarNodo(pugi::xml_node padre, const char* nombre, const QString& valor);
  // The same without text.
  static pugi::xml_node XMLAgregarNodoVacio(pugi::xml_node padre, const char* nombre);

  // The rows of an answer: every "Item" child of the root's "Items" that has
  // an "IdentificadorItemProveedor", in order. Decoded as UTF-8, or as
  // Windows-1252 when the bytes are not UTF-8. False (no rows) when the
  // answer is not XML or declares a DTD.
  static bool LeerRespuesta(const QByteArray& respuesta, std::vector<Resultado>& resultados);

  // Posts the query for the code and reads the answer. False when the
  // service is not configured, the exchange failed or the answer could not
  // be read; *noConfigurado tells the first.
  static bool Consultar(const QString& tipo, const QString& codigo, std::vector<Resultado>& resultados,
                        bool* noConfigurado = nullptr);

  // An http or https address naming a host.
  static bool EsDireccionWeb(const QString& direccion);
  // The picture at a web address; a null picture for any other address,
  // a failed download or data that is no picture.
  static QImage DescargarImagen(const QString& direccion);
  // Hands a web address to the desktop's browser; any other address (a
  // local file, a program, a network share) is refused with false.
  static bool AbrirPaginaWeb(const QString& direccion);
  // What opens the pages (the desktop's browser until set; tests record).
  static void EstablecerAbridorPaginas(std::function<bool(const QUrl&)> abridor);
};
