#pragma once
// The goods shop of the warranty exchanges, on each engine: the serialised
// article S (unit UND) and the plain article A, the supplier P01 and the
// occasional supplier OCA, every right granted unless a test takes one
// away, and the goods posting of the program behind the exchange's
// posting, with the test's hooks before each of its steps, and the
// serials' store as the program installs it.
#include <gtest/gtest.h>

#include <QSet>

#include <memory>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"
#include "cambios/CambiosGarantia.h"
#include "cambios/clsRenglonCambio.h"
#include "seriales/FabricaRenglonSeriales.h"

// The goods posting as the exchange sees it: the program's own posting,
// counted.
class PosteoContado : public ServiciosEntradaSalidaInventario {
 public:
  explicit PosteoContado(PosteoEntradaSalida::Entorno entorno) : posteo_(std::move(entorno)) {}
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget* dueno, clsDB& db, QString& numero,
                                      QString& error) override {
    ++llamadas;
    return posteo_.ValidarEntradaSalidaInventario(d, dueno, db, numero, error);
  }
  int llamadas = 0;

 private:
  PosteoEntradaSalida posteo_;
};

class PruebaCambios : public PruebaTiendaMercancia {
 protected:
  // The prefix of the goods posting's steps.
  static inline const QString kMercancia = QStringLiteral("mercancía:");

  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"S", "A"}) {
      item(QString::fromLatin1(i));
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    }
    sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem = 'S'"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
    sql(
        QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, ProveedorOcasional) VALUES ('OCA', "
                       "'OCASIONAL', 1)"));
    FabricaRenglonSeriales::Instalar();
  }
  void TearDown() override {
    FabricaRenglonSeriales::Retirar();
    PruebaTiendaMercancia::TearDown();
  }

  // The exchange's session on db: inventory DEF, user ALMACEN, the rights
  // not in sinPermisos, the fixed clock, the program's goods posting.
  CambiosGarantia::Entorno entornoEn(clsDB& db, std::function<bool(const QString&)> antesDe = {},
                                     std::shared_ptr<PosteoContado>* contado = nullptr) {
    CambiosGarantia::Entorno e;
    e.db = &db;
    e.inventario = QStringLiteral("DEF");
    e.usuario = QStringLiteral("ALMACEN");
    e.permiso = [quitados = sinPermisos_](qint32 p) { return !quitados.contains(p); };
    e.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    // The goods posting's own steps go to the same hook, named apart.
    std::function<bool(const QString&)> mercancia;
    if (antesDe) mercancia = [antesDe](const QString& p) { return antesDe(kMercancia + p); };
    auto posteo = std::make_shared<PosteoContado>(entornoPosteo(mercancia));
    e.posteo = posteo;
    if (contado) *contado = posteo;
    e.antesDe = std::move(antesDe);
    return e;
  }
  CambiosGarantia cambios(std::function<bool(const QString&)> antesDe = {}) {
    return CambiosGarantia(entornoEn(db_, std::move(antesDe), &posteo_));
  }

  // A goods entry of S bringing the serials into the warehouse.
  void traer(const QStringList& seriales, const char* deposito = "PRINCIPAL") {
    DocumentoEntradaSalida d;
    d.EsEntrada = true;
    d.idProveedor = QStringLiteral("P01");
    d.Documento = QStringLiteral("COMPRA");
    RenglonEntradaSalida r;
    r.idItem = QStringLiteral("S");
    r.Descripcion = QStringLiteral("ITEM S");
    r.idLista = QStringLiteral("DEF");
    r.Cantidad = Monto(static_cast<qint64>(seriales.size()));
    r.idDeposito = QString::fromLatin1(deposito);
    r.idUnidad = QStringLiteral("UND");
    r.ItemCapaCodigo = QStringLiteral("DEF");
    r.RequiereSeriales = true;
    r.Seriales = seriales;
    d.Renglones << r;
    PosteoEntradaSalida p(entornoPosteo());
    QString numero, error;
    ASSERT_TRUE(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();
  }

  // The lines "S-OUT<n>" in PRINCIPAL for "S-IN<n>" into entrada, n from
  // desde on.
  static clsRenglonCambio lineas(int cuantas, int desde = 1, const char* entrada = "PRINCIPAL") {
    clsRenglonCambio r;
    for (int n = desde; n < desde + cuantas; ++n)
      r.Agregar(QStringLiteral("S"), QStringLiteral("ITEM S"), QStringLiteral("S-IN%1").arg(n),
                QString::fromLatin1(entrada), QStringLiteral("S-OUT%1").arg(n), QStringLiteral("PRINCIPAL"));
    return r;
  }
  static QStringList salientes(int cuantas, int desde = 1) {
    QStringList s;
    for (int n = desde; n < desde + cuantas; ++n) s << QStringLiteral("S-OUT%1").arg(n);
    return s;
  }

  // A stored exchange of P01 with those lines; its number.
  qint32 guardar(const clsRenglonCambio& r, const char* proveedor = "P01") {
    CambiosGarantia c = cambios();
    EncabezadoCambio e = c.LlenarEncabezado(0, QString::fromLatin1(proveedor));
    QString error;
    EXPECT_TRUE(c.GuardarCambio(e, r, error)) << error.toStdString();
    return e.idCambio;
  }

  QVariant campo(qint32 id, const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM CambiosPorGarantia WHERE idCambio = %2")
                     .arg(QString::fromLatin1(columna))
                     .arg(id));
  }
  // The goods documents of the exchange: exits and entries carrying its
  // reference.
  int salidasDe(qint32 id) {
    return cuantos(QStringLiteral("EgresoMercancia WHERE Documento = '%1'").arg(CambiosGarantia::Referencia(id)));
  }
  int entradasDe(qint32 id) {
    return cuantos(QStringLiteral("IngresoMercancia WHERE Documento = '%1'").arg(CambiosGarantia::Referencia(id)));
  }
  qint32 idSalida(qint32 id) {
    return valor(QStringLiteral("SELECT idEgreso FROM EgresoMercancia WHERE Documento = '%1'")
                     .arg(CambiosGarantia::Referencia(id)))
        .toInt();
  }
  qint32 idEntrada(qint32 id) {
    return valor(QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE Documento = '%1'")
                     .arg(CambiosGarantia::Referencia(id)))
        .toInt();
  }
  // What a posting of the exchange may leave: its number columns and goods
  // documents agree, and each direction is there at most once.
  void comprobarCoherente(qint32 id) {
    SCOPED_TRACE(id);
    const int s = salidasDe(id), e = entradasDe(id);
    EXPECT_LE(s, 1);
    EXPECT_LE(e, 1);
    const qint32 cs = campo(id, "CodigoSalida").toInt(), ce = campo(id, "CodigoEntrada").toInt();
    EXPECT_EQ(cs > 0, s == 1) << cs;
    EXPECT_EQ(ce > 0, e == 1) << ce;
    if (s == 1) EXPECT_EQ(cs, idSalida(id));
    if (e == 1) EXPECT_EQ(ce, idEntrada(id));
    // Pending is -1, never the claim's 0 left behind.
    if (s == 0) EXPECT_EQ(cs, -1);
    if (e == 0) EXPECT_EQ(ce, -1);
    // The entry never goes before the exit.
    if (e == 1) EXPECT_EQ(s, 1);
  }

  QSet<qint32> sinPermisos_;
  std::shared_ptr<PosteoContado> posteo_;
};
