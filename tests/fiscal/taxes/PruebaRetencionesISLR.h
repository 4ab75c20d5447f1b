#pragma once
// The withholding tables of the income-tax tests: Venezuelan concepts for
// each kind and domicile of payee, one retired, one Colombian, and the tax
// units of 2026 and of a later year; a server clock fixed on 28 December
// 2026 and the permissions a test grants.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <set>

#include "EsquemaDePrueba.h"
#include "clsSentenciaPreparada.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"

class SeguridadRetencionesISLR : public ServiciosSeguridad {
 public:
  SeguridadRetencionesISLR() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadRetencionesISLR() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  // Only the permission number counts; the other arguments are ignored. The set starts empty, so
  // everything is refused until a test inserts a number.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  std::set<qint32> concedidos;
  // The date is the very day the unit of 76 takes effect, so a lookup that demands an earlier
  // start date would pick 43 instead.
  QDateTime ahora{QDate(2026, 12, 28), QTime(10, 30)};
};

class PruebaRetencionesISLR : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The payments on account the vouchers of the tests belong to (a
    // voucher names a payment on file): 1 to 99, and 25 of each station.
    ASSERT_TRUE(db_.vBeginTrans());
    {
      auto pago = db_.Preparar(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor) VALUES (?, 'DEF')"));
      ASSERT_TRUE(pago);
      for (int id = 1; id < 100; ++id) ASSERT_TRUE(pago->Ejecutar({id}));
      // Station 1 gets 1000 to 1024 and station 8 gets 8000 to 8024, so these ids do not meet each
      // other or the range 1 to 99.
      for (int estacion = 1; estacion <= 8; ++estacion)
        for (int k = 0; k < 25; ++k) ASSERT_TRUE(pago->Ejecutar({estacion * 1000 + k}));
    }
    ASSERT_TRUE(db_.vCommitTrans());
    // Concepts go in before the detail rows that name them. H001 differs by payee: 0.01 and 0.03
    // on the full base for domicile 0, and 0.34 on 0.9 of the base for domicile 1. V002 has a
    // detail row too, so only its Activo of 0 sets it apart from a usable concept.
    for (const char* s : {
             "INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion, Activo) VALUES "
             "('H001', 'VE', 'Honorarios profesionales', 1)",
             "INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion, Activo) VALUES "
             "('F100', 'VE', 'Fletes 100% de descuento', 1)",
             "INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion, Activo) VALUES "
             "('V002', 'VE', 'Comisiones viejas', 0)",
             "INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion, Activo) VALUES "
             "('C010', 'CO', 'Servicios generales', 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('H001', 0, 0, 1, 0.01, 2, 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('H001', 1, 0, 1, 0.03, 3, 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('H001', 0, 1, 0.9, 0.34, 4, 2)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('F100', 1, 0, 1, 0.01, 1, 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('V002', 1, 0, 1, 0.05, 5, 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('C010', 0, 0, 1, 0.04, 7, 1)",
             "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
             "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('C010', 1, 0, 1, 0.04, 7, 1)",
         })
      sql(s);
    // The tax unit in force, an older one and one not yet in force.
    ponerUnidad(QDate(2025, 3, 1), "43", "Gaceta 2025");
    ponerUnidad(QDate(2026, 12, 28), "76", "Gaceta 6.900");
    // This date lies after the fixed clock, so taking simply the latest row would give 90 where 76
    // is in force.
    ponerUnidad(QDate(2027, 1, 15), "90", "Gaceta futura");
  }
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // The value is bound as text, so it does not pass through binary floating point on its way to
  // the database.
  void ponerUnidad(const QDate& desde, const char* valor, const char* descripcion) {
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO TablaValoresLey (idPais, Clase, FechaVigencia, "
                                                    "Valor, Descripcion) VALUES ('VE', 'UT', ?, ?, ?)"),
                                     nullptr, {desde, QString::fromLatin1(valor), QString::fromUtf8(descripcion)}));
  }
  // No row counts as a failure just like a bad statement; the caller then gets an invalid
  // QVariant.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }

  // Being a member, it is registered before SetUp runs and withdrawn only after TearDown.
  SeguridadRetencionesISLR seguridad;
};
