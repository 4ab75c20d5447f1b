/*
 * Builds the look-up service's XML answers from plain structs and runs each test against a local
 * HTTP server and a recording page opener. ConfigurarServicio writes the server's address into the
 * registry setting, and Contestar or ServirImagen then fix what a path returns. A test that skips
 * ConfigurarServicio runs without that address, which is how the unconfigured case is tried.
 */
#pragma once
// The item look-up's tests: a loopback stand-in of the look-up service, the
// host setting pointed at it, answers built from a few items, and a page
// opener that records what it was asked to open.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUrl>

#include "EntornoTemporal.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "enlinea/BusquedaBarcodeInternet.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace busqueda_barcode {

struct ItemDePrueba {
  const char* identificador;  // nullptr: the element is left out
  const char* proveedor;
  const char* ean;
  const char* upc;
  const char* titulo;
  const char* fabricante;
  const char* imagen;  // nullptr: left out
  const char* pagina;  // nullptr: left out
};

// Values are pasted in as they stand, without escaping, so an item's text must already be valid
// inside an element.
inline QByteArray Respuesta(std::initializer_list<ItemDePrueba> items) {
  QByteArray r = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Respuesta><Items>";
  // A null value writes no element, while "" writes an empty one; the reader's tests depend on
  // that difference.
  auto elemento = [&r](const char* nombre, const char* valor) {
    if (valor) r += QByteArray("<") + nombre + ">" + valor + "</" + nombre + ">";
  };
  for (const ItemDePrueba& i : items) {
    r += "<Item>";
    elemento("IdentificadorItemProveedor", i.identificador);
    elemento("CodigoProveedor", i.proveedor);
    elemento("EAN", i.ean);
    elemento("UPC", i.upc);
    elemento("Titulo", i.titulo);
    elemento("Fabricante", i.fabricante);
    elemento("URLImagen", i.imagen);
    elemento("URLPagina", i.pagina);
    r += "</Item>";
  }
  return r + "</Items></Respuesta>";
}

// The 16 by 8 size is what the download test checks, and unequal sides would show a swapped width
// and height.
inline QByteArray Png() {
  QImage img(16, 8, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray datos;
  QBuffer b(&datos);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  return datos;
}

class PruebaBusquedaBarcode : public PruebaConEntorno {
 protected:
  void SetUp() override {
    BusquedaBarcodeInternet::EstablecerAbridorPaginas([this](const QUrl& u) {
      paginasAbiertas << u.toString();
      return true;
    });
  }
  // The opener set in SetUp captures this fixture, so it is replaced before the fixture is
  // destroyed.
  void TearDown() override { BusquedaBarcodeInternet::EstablecerAbridorPaginas({}); }
  static void AjustarServidor(const QString& texto) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                          FileTool::kProductoPredeterminado,
                                                          QStringLiteral("ConsultasInternet"),
                                                          QStringLiteral("ServidorConsultaItems"), texto, eCadena));
  }
  // The port is known only once the server member exists, so the address is put together at run
  // time.
  void ConfigurarServicio() { AjustarServidor(QStringLiteral("http://127.0.0.1:") + QString::number(servidor.puerto())); }
  void Contestar(const QByteArray& xml) {
    ServidorHTTPDePrueba::Respuesta r;
    r.cuerpo = xml;
    r.tipo = "text/xml; charset=utf-8";
    servidor.responder("activador/consultaitems.aspx", r);
  }
  QString Direccion(const char* ruta) const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(servidor.puerto()) + QString::fromLatin1(ruta);
  }
  void ServirImagen() {
    ServidorHTTPDePrueba::Respuesta r;
    r.cuerpo = Png();
    r.tipo = "image/png";
    servidor.responder("img/1.png", r);
  }

  ServidorHTTPDePrueba servidor;
  QStringList paginasAbiertas;
};

}  // namespace busqueda_barcode
