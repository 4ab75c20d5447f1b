/*
 * Fills a database with suppliers, payments and withholdings and offers scripted security, report
 * and record-card services for the declaration code. SetUp writes the four suppliers and six
 * payments; each test then adds its withholdings with retencion, which point at those rows by
 * default. Rows are written through the inherited connection, whereas estacion() opens the
 * separate station the code under test reads from. The three service classes register themselves
 * when built and withdraw when destroyed, so a service is available just while its object lives.
 */
#pragma once
// The income-tax withholdings of the declaration tests: suppliers with and
// without a valid RIF, payments valid, annulled or not yet valid, and
// withholdings of two months, two companies and two XML kinds, written by
// the test's administrator connection and read by a station under the
// program's daily login.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "identity/clsInfoFiscalClienteVE.h"

class SeguridadXMLISLR : public ServiciosSeguridad {
 public:
  // Registering in the constructor passes the registry a pointer to this object, so it must
  // outlive every use of the service.
  SeguridadXMLISLR() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadXMLISLR() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  // The permissions granted at the start; a test erases or adds codes here to try a refusal.
  std::set<qint32> concedidos{26136, 26137};
  QDateTime ahora{QDate(2018, 6, 12), QTime(9, 0)};
};

class ReportesXMLISLR : public IServicioReportes {
 public:
  ReportesXMLISLR() { PrestarServicio<IServicioReportes>(this); }
  ~ReportesXMLISLR() override { RegistroServicios::Retirar<IServicioReportes>(); }
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    // Reports success without printing; the stored request is what the tests look at.
    return true;
  }
  std::vector<Solicitud> pedidos;
};

class FichasXMLISLR : public ServiciosFichas {
 public:
  FichasXMLISLR() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasXMLISLR() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    peticiones.push_back(p);
    // Runs after the request is stored and before returning, so a test can change data as if the
    // user had edited the open card. It may be left empty.
    if (alAbrir) alAbrir();
    return true;
  }
  std::vector<PeticionFicha> peticiones;
  std::function<void()> alAbrir;
};

class PruebaXMLISLR : public PruebaConEsquema {
 protected:
  // A valid RIF of a letter and eight digits.
  static QString rif(const char* letraYNumero) {
    const QString s = QString::fromLatin1(letraYNumero);
    // Appends the computed check digit, so letter and eight digits become ten characters with the
    // check digit at index 9.
    return s + clsInfoFiscalClienteVE::DigitoVerificador(s);
  }

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // PA is also the default supplier of pago and retencion, so it has to exist with a valid RIF.
    proveedor("PA", "ALFA C.A.", rif("J12345678"));
    // Written with dashes, blanks and lower case: still a RIF.
    proveedor("PB", "BETA S.R.L.", QStringLiteral(" j-") + rif("J20000000").mid(1, 8) + u'-' + rif("J20000000").right(1));
    // No check digit; a wrong one.
    proveedor("PC", "GAMA", QStringLiteral("V1234567"));
    QString malo = rif("V87654321");
    // Changes only the check digit: a 1 becomes 2 and anything else becomes 1, so it differs from
    // the right one whatever that was.
    malo[9] = malo[9] == u'1' ? u'2' : u'1';
    proveedor("PD", "DELTA", malo);
    // Payments: 1-4 valid, 5 annulled, 6 not valid.
    pago(1, QDate(2018, 5, 3), true, false);
    pago(2, QDate(2018, 5, 9), true, false);
    pago(3, QDate(2018, 5, 20), true, false);
    // The one payment dated in April, against May for the others, so payment date and withholding
    // period can disagree.
    pago(4, QDate(2018, 4, 28), true, false);
    pago(5, QDate(2018, 5, 4), true, true);
    // Neither valid nor annulled, which separates a check of Valido from a check of Anulado.
    pago(6, QDate(2018, 5, 4), false, false);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  // The station the window and the listing work on.
  clsDB& estacion() {
    // Opened on first use, so a test can write its rows before the station exists. The flag makes
    // later calls return the same connection.
    if (!abierta_) {
      QSqlDatabase q;
      QString error;
      // EXPECT is used because ASSERT cannot return from a function with a return value.
      EXPECT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("islr"), q, error))
          << error.toStdString();
      estacion_.Conexion(q);
      abierta_ = true;
    }
    return estacion_;
  }

  void proveedor(const char* id, const char* nombre, const QString& r) {
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES "
                                                    "(?, ?, ?)"),
                                     nullptr, {QString::fromLatin1(id), QString::fromUtf8(nombre), r}));
  }
  void pago(qint32 id, const QDate& fecha, bool valido, bool anulado) {
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, Fecha, Valido, "
                                                    "Anulado) VALUES (?, 'PA', ?, ?, ?)"),
                                     nullptr, {id, fecha.startOfDay(), valido, anulado}));
  }
  // The defaults describe one complete May withholding of supplier PA on payment 1, so a test
  // names only the fields it varies. A null supplier, invoice, control, concept or correlative is
  // stored as NULL.
  struct Retencion {
    qint32 id = 0;
    qint32 pago = 1;
    const char* proveedor = "PA";
    QDate periodo{2018, 5, 1};
    QDate comprobante{2018, 5, 31};
    const char* compania = "ACME";
    qint32 tipoXML = 0;
    qint32 codigoXML = 2;
    // Amounts are kept as text and bound as text, so no binary floating-point rounding enters on
    // the test's side.
    const char* base = "1500";
    const char* porcentaje = "0.03";
    const char* correlativo = "20180500000001";
    const char* factura = "0-0012AB";
    const char* control = "00-00104567";
    const char* concepto = "Honorarios profesionales";
  };
  void retencion(const Retencion& r) {
    // Separates NULL from an empty string: nullptr gives a typed null value, "" gives empty text.
    auto texto = [](const char* c) { return c ? QVariant(QString::fromUtf8(c)) : QVariant(QMetaType(QMetaType::QString)); };
    ASSERT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoRetencion, idPagoCuenta, CodigoParaXML, TipoXML, "
                       "Base, Porcentaje, CorrelativoString, FechaPeriodo, FechaComprobante, idCompania, Concepto, "
                       "idProveedor, NumerosFacturaComprobante, NumerosControlComprobante) VALUES (?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?)"),
        nullptr,
        {r.id, r.pago, r.codigoXML, r.tipoXML, QString::fromLatin1(r.base), QString::fromLatin1(r.porcentaje),
         texto(r.correlativo), r.periodo, r.comprobante, QString::fromLatin1(r.compania), texto(r.concepto),
         texto(r.proveedor), texto(r.factura), texto(r.control)}))
        << db_.UltimoError().text().toStdString();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Being a member, this service is registered before SetUp runs and withdrawn when the fixture is
  // destroyed, after TearDown.
  SeguridadXMLISLR seguridad_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  bool abierta_ = false;
};
