#pragma once
// The goods shop the tests of goods documents start from, on each engine:
// the recording security lent for the test, the tax of 12 % alone, the
// posting's context (inventory, company and branch DEF, user ALMACEN,
// station WS1, the clock fixed at 14 March 2026 10:30), and the pieces each
// fixture builds its own shop from: an article with its stock in the main
// warehouse, the size-pattern article T (cells S, M, L) and the stock and
// table readers every check uses. The fixtures of each test area derive
// from it and add what only their tests need.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"
#include "taxes/clsImpuesto.h"
#include "IdentificadoresReales.h"

// An amount written the invariant way ("12.5").
inline Monto Mp(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The security of a goods test: every event recorded, none refused.
class SeguridadAnotada : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString nombre;
    QString descripcion;
    qint32 codigo;
  };
  std::vector<Evento> eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo, const QString&,
                       qint32, clsDB*, const QString&) override {
    eventos.push_back({tipo, nombre, descripcion, codigo});
    return true;
  }
  QStringList nombres() const {
    QStringList n;
    for (const Evento& e : eventos) n << e.nombre;
    return n;
  }
};

// The tax engine of the shop: the general tax IVA of 12 % alone.
inline std::shared_ptr<clsImpuesto> impuestoGeneral() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.12");
  m->Inicializar({f});
  return m;
}

class PruebaTiendaMercancia : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  // The posting's context; a fixture adds its own hooks.
  static PosteoEntradaSalida::Entorno entornoPosteo(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = reales::Estacion();
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.AntesDe = std::move(antesDe);
    return e;
  }

  // The size pattern TALLAS (S, M, L) and its article T in unit UND, with 6
  // on hand in the main warehouse: cells 3, 2 and 1.
  void articuloTallas() {
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("T"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    unidad(QStringLiteral("T"), QStringLiteral("UND"), true);
    existenciaPrincipal("T", "6");
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
  }
  // A stock row of the main warehouse of inventory DEF in unit UND.
  void existenciaPrincipal(const char* item, const char* cantidad) {
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QString::fromLatin1(item), QStringLiteral("UND"),
               QString::fromLatin1(cantidad));
  }

  // On hand of a row of the main warehouse; -1 when there is none.
  double stock(const char* item, const char* capa = "DEF", const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = '%2' AND "
                                            "ItemCapaCodigo = '%3'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(capa)));
    return v.isNull() ? -1 : v.toString().toDouble();
  }
  // T's cells S, M, L on hand, as "3,2,1".
  QString celdasT() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT C01, C02, C03 FROM Cantidades WHERE idItem = 'T'")) || !q.next()) return {};
    return QStringLiteral("%1,%2,%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
  }
  // The rows of the queries given, in one comparable text.
  QString fotoDe(std::initializer_list<const char*> consultas) {
    QString t;
    for (const char* consulta : consultas) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta << q.lastError().text().toStdString();
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }

  SeguridadAnotada seguridad_;
};
