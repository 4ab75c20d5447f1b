// An ordinary goods entry without a source purchase records the supplier's
// purchase from itself inside its own posting, on each engine: the
// purchase, its link and its payable are there after the commit; a
// failure at the purchase (or at any later step) leaves nothing of the
// entry nor of the purchase; rights and the box are settled before BEGIN;
// a station killed (kill -9) while the purchase is written leaves nothing.
#include <gtest/gtest.h>

#include "EstacionMatable.h"
#include "PruebaPosteoMercancia.h"
#include "compras/IImpuestosCompra.h"
#include "aduana/NotaDebitoAduana.h"
#include "mercancia/CompraEntradaMercancia.h"

namespace {

// The purchase's taxes read from the entry's tax rows, inside the
// posting's transaction: the entry's rows must already be there.
class ImpuestosDeLaEntrada : public IImpuestosCompra {
 public:
  Monto total;
  Monto TotalImpuestoGlobal() const override { return total; }
  Monto TotalRetenciones() const override { return Monto(); }
  bool AgregarEnCompra(clsDB&, qint32) override { return true; }
  bool AgregarEnMovimiento(clsDB&, qint32) override { return true; }
};

class CompraEntradaPosteo : public PruebaPosteoMercancia {
 protected:
  PosteoEntradaSalida::Entorno entornoConCompra(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e = entorno(std::move(antesDe));
    PosteoEntradaSalida::Entorno::CompraDeEntrada c;
    c.Opciones.sesion.idCompania = c.Opciones.sesion.idSedeCompania = QStringLiteral("DEF");
    c.Opciones.sesion.usuario = QStringLiteral("ALMACEN");
    c.Opciones.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    c.Opciones.sesion.loteAbierto = [](clsDB&) { return 0; };
    c.Opciones.permiso = [this](qint32 p) {
      if (db_.NivelTransaccion() == 0) preguntadoFuera_ = true;
      return permisos_.contains(p);
    };
    c.Opciones.cajaAbierta = [this] { return cajaAbierta_; };
    c.Opciones.fallar = [this](PosteoCompra::Paso p) { return !fallarEn_ || p != *fallarEn_; };
    c.Impuestos = [this](clsDB& db, qint32 idEntrada, const QString&, QString& motivo)
        -> std::unique_ptr<IImpuestosCompra> {
      if (sinImpuestos_) {
        motivo = QStringLiteral("sin impuestos");
        return nullptr;
      }
      auto t = std::make_unique<ImpuestosDeLaEntrada>();
      clsRecordset rs;
      if (!db.AbrirRsParam(rs,
                           QStringLiteral("SELECT T.Impuesto FROM MovimientoInventario_Impuestos_A T JOIN "
                                          "MovimientoInventario_A M ON M.idMovimientoInventario = "
                                          "T.idMovimientoInventario WHERE M.idIngreso = ?"),
                           {idEntrada}, {.soloAvance = true}))
        return nullptr;
      for (; !rs.Eof(); rs.MoveNext()) t->total = t->total + rs.MontoCampo(QStringLiteral("Impuesto"));
      return t;
    };
    e.Compra = c;
    return e;
  }
  DocumentoEntradaSalida ordinaria() {
    auto col = coleccion({linea("A", "3", "10", true), linea("LOTE", "4", "3", true, "0", "L1")});
    DocumentoEntradaSalida e = encabezado(true);
    e.TipoEntrada = 0;
    e.Documento = QStringLiteral("FAC-77");
    return PosteoLineasMercancia::Documento(*col, e, Monto());
  }
  bool postearConCompra(DocumentoEntradaSalida& d, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida p(entornoConCompra(std::move(antesDe)));
    QString numero;
    return p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error);
  }
  QString fotoCompleta() {
    QString t = foto();
    for (const char* c : {"SELECT COUNT(*) FROM MovimientoCuenta", "SELECT COUNT(*) FROM Compras"})
      t += valor(QString::fromLatin1(c)).toString() + QLatin1Char(';');
    return t;
  }

  QSet<qint32> permisos_{PosteoCompra::kPermisoCuentasPorPagar};
  bool cajaAbierta_ = false;
  bool sinImpuestos_ = false;
  bool preguntadoFuera_ = false;
  std::optional<PosteoCompra::Paso> fallarEn_;
};

TEST_P(CompraEntradaPosteo, LaEntradaOrdinariaRegistraSuCompraDentroDeSuTransaccion) {
  DocumentoEntradaSalida d = ordinaria();
  QString error;
  ASSERT_TRUE(postearConCompra(d, error)) << error.toStdString();
  ASSERT_GT(d.idDocumento, 0);
  ASSERT_GT(d.idCompraRegistrada, 0);
  EXPECT_TRUE(preguntadoFuera_);
  const QString c = QString::number(d.idCompraRegistrada);
  EXPECT_EQ(valor(QStringLiteral("SELECT idProveedor FROM Compras WHERE idCompra = ") + c).toString(), "P01");
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Compras WHERE idCompra = ") + c).toString(),
            QStringLiteral("ENTRADA ARTICULOS %1").arg(d.idDocumento));
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras WHERE idCompra = ") + c).toString(), "FAC-77");
  // 3 x 10 + 4 x 3 before tax; 12 % of it as the entry's tax rows say.
  EXPECT_EQ(num(QStringLiteral("SELECT SubTotal FROM Compras WHERE idCompra = ") + c), 42);
  EXPECT_EQ(num(QStringLiteral("SELECT Impuesto FROM Compras WHERE idCompra = ") + c), 5.04);
  EXPECT_EQ(num(QStringLiteral("SELECT Total FROM Compras WHERE idCompra = ") + c), 47.04);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE Tipo = 0 AND idCompra = %1 AND idMovimiento = %2")
                        .arg(d.idCompraRegistrada)
                        .arg(d.idDocumento)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND idProveedor = 'P01' AND "
                                   "CodigoOrigen = ") +
                    c),
            1);
  // The goods moved as for any entry.
  EXPECT_EQ(stock("A"), 8);
  EXPECT_EQ(stock("LOTE", "L1"), 4);
}

// The installation's own taxes of the purchase: those of the entry's rows
// at the current rates, read inside the posting.
TEST_P(CompraEntradaPosteo, LaCompraTomaLosImpuestosDeLosRenglones) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVA', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 1)"));
  PosteoEntradaSalida::Entorno e = entornoConCompra();
  e.Compra = CompraEntradaMercancia::Crear(e.Compra->Opciones);
  DocumentoEntradaSalida d = ordinaria();
  PosteoEntradaSalida p(e);
  QString numero, error;
  ASSERT_TRUE(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();
  const QString c = QString::number(d.idCompraRegistrada);
  EXPECT_EQ(num(QStringLiteral("SELECT SubTotal FROM Compras WHERE idCompra = ") + c), 42);
  EXPECT_EQ(num(QStringLiteral("SELECT Impuesto FROM Compras WHERE idCompra = ") + c), 5.04);
}

// An import entry's purchase says so.
TEST_P(CompraEntradaPosteo, LaCompraDeUnaImportacionSeDescribeComoTal) {
  DocumentoEntradaSalida d = ordinaria();
  d.CostoImportacion.EsImportado = true;
  QString error;
  ASSERT_TRUE(postearConCompra(d, error)) << error.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Compras WHERE idCompra = %1").arg(d.idCompraRegistrada))
                .toString(),
            QStringLiteral("IMPORTACION VIA ENTRADA %1").arg(d.idDocumento));
}

// A failure at the purchase or after it leaves neither the entry nor the
// purchase, its link or its payable.
TEST_P(CompraEntradaPosteo, UnaFallaEnLaCompraNoDejaNada) {
  const struct {
    const char* caso;
    const char* paso;
    std::optional<PosteoCompra::Paso> fallaCompra;
    bool sinImpuestos;
  } casos[] = {
      {"the posting's purchase step", "compra", std::nullopt, false},
      {"the purchase's taxes", nullptr, std::nullopt, true},
      {"the purchase's link", nullptr, PosteoCompra::Paso::Enlace, false},
      {"the purchase's payable", nullptr, PosteoCompra::Paso::Pago, false},
      {"a step after the purchase", "revertido", std::nullopt, false},
      {"the commit", "commit", std::nullopt, false},
  };
  const QString antes = fotoCompleta();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    fallarEn_ = c.fallaCompra;
    sinImpuestos_ = c.sinImpuestos;
    DocumentoEntradaSalida d = ordinaria();
    QString error;
    EXPECT_FALSE(postearConCompra(d, error, [&](const QString& paso) { return !c.paso || paso != c.paso; }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.idDocumento, 0);
    EXPECT_EQ(d.idCompraRegistrada, 0);
    EXPECT_EQ(fotoCompleta(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Without the right to book it, or paying cash from a closed box, the
// entry is refused before anything is written.
TEST_P(CompraEntradaPosteo, DerechosYCajaSeResuelvenAntesDeEmpezar) {
  const struct {
    const char* caso;
    QSet<qint32> permisos;
    bool caja;
    QString motivo;
  } casos[] = {
      {"no right", {}, true, PosteoCompra::TextoSinPermisos()},
      {"cash from a closed box", {PosteoCompra::kPermisoEfectivo}, false, PosteoCompra::TextoCajaCerrada()},
  };
  const QString antes = fotoCompleta();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    permisos_ = c.permisos;
    cajaAbierta_ = c.caja;
    DocumentoEntradaSalida d = ordinaria();
    QString error;
    EXPECT_FALSE(postearConCompra(d, error));
    EXPECT_EQ(error, c.motivo);
    EXPECT_EQ(fotoCompleta(), antes);
  }
}

// A station killed at the purchase or at any later step of its
// transaction leaves neither the entry nor the purchase.
TEST_P(CompraEntradaPosteo, UnaEstacionMuertaEnLaCompraNoDejaNada) {
  const QString antes = fotoCompleta();
  for (const char* paso : {"compra", "revertido", "commit"}) {
    SCOPED_TRACE(paso);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DocumentoEntradaSalida d = ordinaria();
      PosteoEntradaSalida p(entornoConCompra([&](const QString& p) {
        if (p == QString::fromLatin1(paso)) detenerse();
        return true;
      }));
      QString numero, error;
      p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(fotoCompleta(), antes);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CompraEntradaPosteo);

// The customs agent's bill an import entry carries: the agent's purchase
// and its debit note are booked with the entry, in its transaction, only
// when the settlement names an agent and an invoice number was given; a
// failure in the bill, or after it, leaves nothing of the entry either.
class AgenteEntradaPosteo : public CompraEntradaPosteo {
 protected:
  void SetUp() override {
    CompraEntradaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, EsAgenteAduanal) VALUES "
                       "('AG01', 'AGENTE 1', 1)"));
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                       "('IVA', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 1)"));
  }
  static typeDatosImportacion liquidacion(const char* agente = "AG01", const char* comision = "40") {
    typeDatosImportacion l;
    l.Agente.CodigoAgenteAduanal = QString::fromLatin1(agente);
    l.Agente.ComisionAgenteAduanal = *Monto::leerInvariante(QString::fromLatin1(comision));
    l.Agente.OtrosGastosExentos = *Monto::leerInvariante(QStringLiteral("5"));
    l.Agente.AACR_Calculados = *Monto::leerInvariante(QStringLiteral("7"));
    return l;
  }
  DocumentoEntradaSalida importada(const char* factura = "AG-311") {
    DocumentoEntradaSalida d = ordinaria();
    d.CostoImportacion.EsImportado = true;
    d.FacturaAgente = QString::fromLatin1(factura);
    d.ControlAgente = QStringLiteral("00-45");
    d.FechaFacturaAgente = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    return d;
  }
  bool postearImportada(DocumentoEntradaSalida& d, const typeDatosImportacion& l, QString& error,
                        std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida posteo(entornoConCompra(std::move(antesDe)));
    QString numero;
    return posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error, &l);
  }
};

TEST_P(AgenteEntradaPosteo, LaFacturaDelAgenteSeRegistraConLaEntrada) {
  DocumentoEntradaSalida d = importada();
  QString error;
  ASSERT_TRUE(postearImportada(d, liquidacion(), error)) << error.toStdString();
  ASSERT_GT(d.idCompraAgente, 0);
  ASSERT_GT(d.idNotaAgente, 0);
  EXPECT_NE(d.idCompraAgente, d.idCompraRegistrada);
  const QString c = QStringLiteral(" FROM Compras WHERE idCompra = ") + QString::number(d.idCompraAgente);
  EXPECT_EQ(valor("SELECT idProveedor" + c).toString(), "AG01");
  EXPECT_EQ(valor("SELECT Descripcion" + c).toString(), NotaDebitoAduana::DescripcionEntrada(d.idDocumento));
  EXPECT_EQ(valor("SELECT Documento" + c).toString(), "AG-311");
  EXPECT_EQ(valor("SELECT NumeroControl" + c).toString(), "00-45");
  EXPECT_EQ(valor("SELECT idEntrada" + c).toInt(), d.idDocumento);
  // 40 taxable at 12 % and 5 exempt; the 7 paid for the importer is owed
  // back by the agent's note, without tax.
  EXPECT_EQ(num("SELECT SubTotal" + c), 45);
  EXPECT_EQ(num("SELECT Total" + c), 49.8);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idMovimientoCuenta = %1 AND idProveedor = 'AG01' AND "
                                   "idOrigenMovimientoCuenta = 'NDEBITO'")
                        .arg(d.idNotaAgente)),
            1);
  // The supplier's own purchase is still the entry's.
  EXPECT_EQ(valor(QStringLiteral("SELECT idProveedor FROM Compras WHERE idCompra = %1").arg(d.idCompraRegistrada))
                .toString(),
            "P01");
}

TEST_P(AgenteEntradaPosteo, SinFacturaOSinAgenteNoHayServicioAduanal) {
  const struct {
    const char* caso;
    const char* factura;
    const char* agente;
  } casos[] = {
      {"no invoice number", "", "AG01"},
      {"blank invoice number", "   ", "AG01"},
      {"a settlement without agent", "AG-311", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 antes = cuantos(QStringLiteral("Compras WHERE idProveedor = 'AG01'"));
    DocumentoEntradaSalida d = importada(c.factura);
    d.Documento = QStringLiteral("FAC-") + QString::fromLatin1(c.caso);
    QString error;
    ASSERT_TRUE(postearImportada(d, liquidacion(c.agente), error)) << error.toStdString();
    EXPECT_GT(d.idCompraRegistrada, 0);
    EXPECT_EQ(d.idCompraAgente, 0);
    EXPECT_EQ(cuantos(QStringLiteral("Compras WHERE idProveedor = 'AG01'")), antes);
  }
}

TEST_P(AgenteEntradaPosteo, UnaFallaEnElServicioAduanalNoDejaNada) {
  const struct {
    const char* caso;
    const char* paso;
    const char* comision;
  } casos[] = {
      {"the agent step", "agente", "40"},
      {"amounts out of range", nullptr, "922337203685000"},
      {"a step after the bill", "revertido", "40"},
      {"the commit", "commit", "40"},
  };
  const QString antes = fotoCompleta();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoEntradaSalida d = importada();
    QString error;
    EXPECT_FALSE(postearImportada(d, liquidacion("AG01", c.comision), error,
                                  [&](const QString& paso) { return !c.paso || paso != c.paso; }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.idDocumento, 0);
    EXPECT_EQ(d.idCompraAgente, 0);
    EXPECT_EQ(fotoCompleta(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}
VELMORA_EN_CADA_MOTOR(AgenteEntradaPosteo);
