// The withholding voucher of a sale: which numbers pass and the period they
// name; on each engine, a change in one transaction (sale row under its
// stamp with the server's time, the chosen document's date and period, an
// event), refused without the right or under a stale stamp, undone by a
// failure at each statement, and two stations at once storing one change.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaPorTotales.h"
#include "ServiciosSeguridad.h"
#include "backoffice/ComprobanteRetencionVenta.h"

namespace {

using Resultado = ComprobanteRetencionVenta::Resultado;

TEST(NumeroComprobanteRetencion, CatorceDigitosConAnnoYMes) {
  const struct {
    QString numero;
    bool valido;
  } casos[] = {
      {QStringLiteral("20260100000001"), true},
      {QStringLiteral("29991200000001"), true},
      {QStringLiteral("2026010000001"), false},    // 13
      {QStringLiteral("202601000000012"), false},  // 15
      {QStringLiteral("20261300000001"), false},   // month 13
      {QStringLiteral("20260000000001"), false},   // month 00
      {QStringLiteral("19990100000001"), false},
      {QStringLiteral("2026010000000A"), false},
      {QStringLiteral("2026 100000001"), false},
      // Digits of other scripts are not ASCII digits.
      {QString::fromUtf8("202601000000\u0661\u0662"), false},
      {QString::fromUtf8("202601000000\uFF11\uFF12"), false},
      {QString(), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero.toStdString());
    EXPECT_EQ(ComprobanteRetencionVenta::NumeroValido(c.numero), c.valido);
  }
  EXPECT_EQ(ComprobanteRetencionVenta::PeriodoDeNumero(QStringLiteral("202603")), QDate(2026, 3, 1));
  EXPECT_EQ(ComprobanteRetencionVenta::PeriodoDeNumero(QStringLiteral("20261")), std::nullopt);
  EXPECT_EQ(ComprobanteRetencionVenta::PeriodoDeNumero(QStringLiteral("202613")), std::nullopt);
  EXPECT_EQ(ComprobanteRetencionVenta::AnnoPeriodo(1850), 1999);
  EXPECT_EQ(ComprobanteRetencionVenta::AnnoPeriodo(3500), 3000);
  EXPECT_EQ(ComprobanteRetencionVenta::AnnoPeriodo(2026), 2026);
}

// Events are rows of the test's own table, so a rollback takes them back.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  bool permitir = true;
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return permitir; }
  QDateTime FechaHoraServidor(bool) override { return QDateTime::currentDateTime(); }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 codigo, const QString&,
                       qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO EventosPrueba (Tipo, Corto, Descripcion, Codigo) "
                                                     "VALUES (?, ?, ?, ?)"),
                                      nullptr, {tipo, corto, descripcion, codigo}, {.avisarError = false});
  }
};

class Comprobante : public PruebaPorTotales {
 protected:
  void SetUp() override {
    PruebaPorTotales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("CREATE TABLE EventosPrueba (Tipo INT, Corto VARCHAR(10), Descripcion VARCHAR(200), Codigo INT)"));
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    const ResultadoPosteoVenta r = guardar(documento(db_, 30));
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    id_ = r.Encabezado.idVenta;
    // A credit note of the same sale, which a change of the invoice leaves alone.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, idCompania, idSedeCompania, Fecha, Dia, "
                       "PeriodoLibro) VALUES (%1, 6, 9, 'DEF', 'DEF', '2026-02-10 00:00:00', '2026-02-10 00:00:00', "
                       "'2026-02-01 00:00:00')")
            .arg(id_));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaPorTotales::TearDown();
  }
  ComprobanteRetencionVenta::Venta leer(clsDB& db) {
    ComprobanteRetencionVenta c(db);
    ComprobanteRetencionVenta::Venta v;
    QString motivo;
    EXPECT_TRUE(c.Cargar(id_, v, motivo)) << motivo.toStdString();
    return v;
  }
  static ComprobanteRetencionVenta::Cambio cambio() {
    ComprobanteRetencionVenta::Cambio c;
    c.Tipo = 0;
    c.ConComprobante = true;
    c.Comprobante = QStringLiteral("20260300000042");
    c.Periodo = QDate(2026, 3, 15);
    c.FechaDocumento = QDate(2026, 3, 5);
    return c;
  }
  QString estado() {
    QString t;
    for (const QString& q :
         {QStringLiteral("SELECT COALESCE(ComprobanteRetencion, '-') FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT COALESCE(ComprobanteRetencionRegistradoPor, '-') FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id_),
          QStringLiteral("SELECT Fecha FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id_),
          QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1 AND Tipo = 6").arg(id_),
          QStringLiteral("SELECT COUNT(*) FROM EventosPrueba")})
      t += QLatin1Char(' ') + valor(q).toString();
    return t;
  }
  QDate fechaDoc(const char* columna, int tipo) {
    return valor(QStringLiteral("SELECT %1 FROM Documentos WHERE idVenta = %2 AND Tipo = %3")
                     .arg(QLatin1String(columna))
                     .arg(id_)
                     .arg(tipo))
        .toDateTime()
        .date();
  }
  SeguridadDePrueba seguridad_;
  qint32 id_ = 0;
};

TEST_P(Comprobante, EstablecerYQuitar) {
  ComprobanteRetencionVenta::Venta v = leer(db_);
  ASSERT_TRUE(v.Factura.Existe);
  ASSERT_TRUE(v.NotaCredito.Existe);
  EXPECT_EQ(v.Factura.Numero, QStringLiteral("1520"));
  EXPECT_EQ(v.GranTotal, M("126"));
  const QString notaAntes = valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE Tipo = 6")).toString();
  ComprobanteRetencionVenta c(db_);
  c.Usuario = QStringLiteral("ANA");
  QString motivo;
  ASSERT_EQ(c.Guardar(v, cambio(), motivo), Resultado::Guardado) << motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND ComprobanteRetencion = '20260300000042' AND "
                                   "ComprobanteRetencionRegistradoPor = 'ANA' AND "
                                   "FechaRegistroComprobanteRetencion IS NOT NULL AND RWVS = %2")
                        .arg(id_)
                        .arg(v.Sello + 1)),
            1);
  EXPECT_EQ(fechaDoc("Fecha", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("Dia", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("PeriodoLibro", 0), QDate(2026, 3, 1));
  EXPECT_EQ(valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE Tipo = 6")).toString(), notaAntes);
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba WHERE Codigo = %1 AND Descripcion LIKE '%20260300000042%'").arg(id_)), 1);

  // Cleared: NULL, still stamped; the period back to the document's own month.
  v = leer(db_);
  EXPECT_EQ(v.Comprobante, QStringLiteral("20260300000042"));
  ComprobanteRetencionVenta::Cambio quitar = cambio();
  quitar.ConComprobante = false;
  quitar.Comprobante.clear();
  quitar.Periodo = QDate(2027, 7, 1);
  ASSERT_EQ(c.Guardar(v, quitar, motivo), Resultado::Guardado) << motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND ComprobanteRetencion IS NULL AND "
                                   "FechaRegistroComprobanteRetencion IS NOT NULL")
                        .arg(id_)),
            1);
  EXPECT_EQ(fechaDoc("Fecha", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("PeriodoLibro", 0), QDate(2026, 3, 1));
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba")), 2);
}

TEST_P(Comprobante, LoQueNoSeGuarda) {
  const struct {
    const char* caso;
    std::function<void(ComprobanteRetencionVenta&, ComprobanteRetencionVenta::Venta&,
                       ComprobanteRetencionVenta::Cambio&)>
        preparar;
    Resultado esperado;
  } casos[] = {
      {"13 digits", [](auto&, auto&, auto& c) { c.Comprobante.chop(1); }, Resultado::Rechazado},
      {"no right", [this](auto&, auto&, auto&) { seguridad_.permitir = false; }, Resultado::SinPermiso},
      {"a stale stamp", [](auto&, auto& v, auto&) { v.Sello -= 1; }, Resultado::Conflicto},
      {"a document kind the sale lacks", [](auto&, auto& v, auto&) { v.NotaCredito.Existe = false; },
       Resultado::Rechazado},
      {"sale row fails", [](auto& g, auto&, auto&) { g.AlPaso = [](int n) { return n != 0; }; }, Resultado::Error},
      {"document row fails", [](auto& g, auto&, auto&) { g.AlPaso = [](int n) { return n != 1; }; },
       Resultado::Error},
      {"event fails", [](auto& g, auto&, auto&) { g.AlPaso = [](int n) { return n != 2; }; }, Resultado::Error},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    seguridad_.permitir = true;
    ComprobanteRetencionVenta g(db_);
    ComprobanteRetencionVenta::Venta v = leer(db_);
    ComprobanteRetencionVenta::Cambio c = cambio();
    if (std::string(k.caso) == "a document kind the sale lacks") c.Tipo = 6;
    k.preparar(g, v, c);
    const QString antes = estado();
    QString motivo;
    EXPECT_EQ(g.Guardar(v, c, motivo), k.esperado);
    EXPECT_FALSE(motivo.isEmpty());
    if (k.esperado == Resultado::Conflicto) EXPECT_TRUE(motivo.contains(QStringLiteral("otra estación")));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(Comprobante, DosEstacionesALaVez) {
  const ComprobanteRetencionVenta::Venta v = leer(db_);
  std::barrier juntos(2);
  Resultado r[2];
  const auto estacion = [&](int i) {
    EnConexionPropia(base(), [&](clsDB& otra) {
      ComprobanteRetencionVenta g(otra);
      ComprobanteRetencionVenta::Cambio c = cambio();
      c.Comprobante = i == 0 ? QStringLiteral("20260300000001") : QStringLiteral("20260300000002");
      QString motivo;
      juntos.arrive_and_wait();
      r[i] = g.Guardar(v, c, motivo);
    });
  };
  std::thread a(estacion, 0), b(estacion, 1);
  a.join();
  b.join();
  EXPECT_EQ(int(r[0] == Resultado::Guardado) + int(r[1] == Resultado::Guardado), 1);
  EXPECT_EQ(int(r[0] == Resultado::Conflicto) + int(r[1] == Resultado::Conflicto), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id_)).toLongLong(), v.Sello + 1);
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba")), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Comprobante);
