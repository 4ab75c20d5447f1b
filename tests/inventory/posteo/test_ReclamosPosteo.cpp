// What a goods posting claims inside its transaction, on each engine: the
// draft it replaces (only while it is that draft with the stamp read), the
// scanner batch it was made from (only while closed, valid and
// undelivered), the purchase it receives (linked in ComprasInventario, the
// purchase row itself untouched) and the document it reverses (once).
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"

namespace {

class ReclamosPosteo : public PruebaPosteoMercancia {
 protected:
  // A draft entry of 3 A at 10; its id and stamp.
  std::pair<qint32, qint32> borrador() {
    auto col = coleccion({linea("A", "3", "10", true)});
    DocumentoEntradaSalida e = encabezado(true);
    e.Borrador = true;
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto());
    QString error;
    EXPECT_TRUE(postear(d, error)) << error.toStdString();
    return {d.idDocumento,
            valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(d.idDocumento)).toInt()};
  }
  DocumentoEntradaSalida validacionDe(qint32 id, qint32 rwvs, const char* cant = "4") {
    auto col = coleccion({linea("A", cant, "10", true)});
    DocumentoEntradaSalida e = encabezado(true);
    e.idDocumento = id;
    e.RWVSBorrador = rwvs;
    return PosteoLineasMercancia::Documento(*col, e, Monto());
  }
};

TEST_P(ReclamosPosteo, ElBorradorSeValidaSoloConElSelloLeido) {
  const auto [id, rwvs] = borrador();
  // Another station changed the draft meanwhile: its stamp moved.
  sql(QStringLiteral("UPDATE IngresoMercancia SET Observaciones = 'otra' WHERE idIngreso = %1").arg(id));
  const QString antes = foto();
  DocumentoEntradaSalida viejo = validacionDe(id, rwvs);
  QString error;
  EXPECT_FALSE(postear(viejo, error));
  EXPECT_TRUE(error.startsWith(PosteoEntradaSalida::kConflicto)) << error.toStdString();
  EXPECT_EQ(foto(), antes);
  // With the stamp as it is now the draft becomes the posted entry: the
  // same row, its lines replaced, the stock moved once.
  const qint32 ahora = valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt();
  DocumentoEntradaSalida d = validacionDe(id, ahora);
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(d.idDocumento, id);
  EXPECT_EQ(stock("A"), 9);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE Borrador = 0 AND MovimientoRealizado = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1 AND Cant = 4")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 1);
  // Validated, it is no draft any more: the same claim again is refused.
  DocumentoEntradaSalida otra = validacionDe(id, ahora);
  EXPECT_FALSE(postear(otra, error));
  EXPECT_EQ(stock("A"), 9);
}

TEST_P(ReclamosPosteo, ElLoteDelEscanerVaAUnaSolaEntrada) {
  const qint32 b = lote();
  const qint32 contando = lote(true);
  const auto entrada = [&](qint32 lote) {
    auto col = coleccion({linea("A", "2", "10", true)});
    DocumentoEntradaSalida e = encabezado(true);
    e.idIngresoProductos = lote;
    return PosteoLineasMercancia::Documento(*col, e, Monto());
  };
  DocumentoEntradaSalida d = entrada(b);
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT idEntrada FROM IngresoProductos WHERE idIngresoProductos = %1").arg(b)).toInt(),
            d.idDocumento);
  EXPECT_EQ(valor(QStringLiteral("SELECT Entregado FROM IngresoProductos WHERE idIngresoProductos = %1").arg(b)).toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idIngresoProductos FROM IngresoMercancia")).toInt(), b);
  for (qint32 otro : {b, contando}) {
    SCOPED_TRACE(otro == b ? "delivered already" : "still being counted");
    const QString antes = foto();
    DocumentoEntradaSalida segunda = entrada(otro);
    EXPECT_FALSE(postear(segunda, error));
    EXPECT_TRUE(error.contains(QStringLiteral("otra estación"))) << error.toStdString();
    EXPECT_EQ(foto(), antes);
  }
}

TEST_P(ReclamosPosteo, LaCompraSeEnlazaEnLaMismaTransaccion) {
  auto col = coleccion({linea("A", "2", "10", true)});
  DocumentoEntradaSalida e = encabezado(true);
  e.TipoEntrada = 0;
  e.idCompra = idCompra_;
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = %1 AND idMovimiento = %2 AND Tipo = 0")
                        .arg(idCompra_)
                        .arg(d.idDocumento)),
            1);
  // ...and becomes the purchase's latest entry.
  EXPECT_EQ(valor(QStringLiteral("SELECT idEntrada FROM Compras WHERE idCompra = %1").arg(idCompra_)).toInt(),
            d.idDocumento);
  // A failure after the link takes the link back with everything else.
  const QString antes = foto();
  DocumentoEntradaSalida otra = PosteoLineasMercancia::Documento(*col, e, Monto());
  EXPECT_FALSE(postear(otra, error, [](const QString& p) { return p != QStringLiteral("revertido"); }));
  EXPECT_EQ(foto(), antes);
  // An exit made for the purchase (the goods it gives back) is linked as an
  // exit and becomes its exit; a draft records no link.
  qint32 idSalida = 0;
  for (bool borrador : {false, true}) {
    auto c2 = coleccion({linea("A", "1", "10", !borrador ? false : true)});
    DocumentoEntradaSalida e2 = encabezado(borrador);
    e2.Borrador = borrador;
    e2.TipoEntrada = 0;
    e2.idCompra = idCompra_;
    DocumentoEntradaSalida d2 = PosteoLineasMercancia::Documento(*c2, e2, Monto());
    ASSERT_TRUE(postear(d2, error)) << error.toStdString();
    if (!borrador) idSalida = d2.idDocumento;
  }
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = %1 AND idMovimiento = %2 AND Tipo = 1")
                        .arg(idCompra_)
                        .arg(idSalida)),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idSalida FROM Compras WHERE idCompra = %1").arg(idCompra_)).toInt(),
            idSalida);
}

TEST_P(ReclamosPosteo, ElDocumentoRevertidoSeMarcaUnaSolaVez) {
  auto salida = coleccion({linea("A", "2", "10", false)});
  DocumentoEntradaSalida s = PosteoLineasMercancia::Documento(*salida, encabezado(false), Monto());
  QString error;
  ASSERT_TRUE(postear(s, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 3);
  const auto reverso = [&] {
    auto col = coleccion({linea("A", "2", "10", true)});
    DocumentoEntradaSalida e = encabezado(true);
    e.idDocumentoRevertido = s.idDocumento;
    return PosteoLineasMercancia::Documento(*col, e, Monto());
  };
  DocumentoEntradaSalida r = reverso();
  ASSERT_TRUE(postear(r, error)) << error.toStdString();
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(valor(QStringLiteral("SELECT idMovimientoAnulado FROM EgresoMercancia WHERE idEgreso = %1")
                      .arg(s.idDocumento))
                .toInt(),
            r.idDocumento);
  const QString antes = foto();
  DocumentoEntradaSalida otra = reverso();
  EXPECT_FALSE(postear(otra, error));
  EXPECT_TRUE(error.startsWith(PosteoEntradaSalida::kConflicto)) << error.toStdString();
  EXPECT_EQ(foto(), antes);
}

// The kind of download and the order's code are stored with the entry.
TEST_P(ReclamosPosteo, LaDescargaGuardaSuTipo) {
  auto col = coleccion({linea("A", "1", "10", true)});
  DocumentoEntradaSalida e = encabezado(true);
  e.vwebTipoDescarga = 2;
  e.vwebCodigoMovimiento = 77;
  e.NumeroPedido = QStringLiteral("5001");
  e.NumeroControl = QStringLiteral("C-9");
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebTipoDescarga FROM IngresoMercancia")).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebCodigoMovimiento FROM IngresoMercancia")).toInt(), 77);
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroControl FROM IngresoMercancia")).toString(), "C-9");
  // The same download again is refused by its key.
  DocumentoEntradaSalida otra = PosteoLineasMercancia::Documento(*col, e, Monto());
  EXPECT_FALSE(postear(otra, error));
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(stock("A"), 6);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ReclamosPosteo);
