/*
 * Test rows start as plain structs or arguments, are turned into INSERT text with lit() quoting
 * each string value, and go through sql(), which marks the running test as failed when the
 * database refuses a statement. columna() is the way back: it turns a query's rows into strings a
 * test can compare in one step. VecinosAnotados stands in for three services while it lives and
 * keeps what it was asked. PruebaCompanias joins these helpers to a schema database and sets the
 * process-wide session user and command line around each test.
 */
#pragma once
// Companies and branches written straight into a test database made from
// the shipped scripts, and the neighbours the companies module calls,
// recorded.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "ServicioPrestado.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "arranque/LineaComandos.h"
#include "cambios/UsuarioActual.h"
#include "ServiciosBancos.h"
#include "ServiciosMonedas.h"
#include "ServiciosInventario.h"

namespace companias {

// ASSERT_TRUE returns from this function only: after a refused statement the test is marked as
// failed, but the caller goes on with its next line unless it checks HasFatalFailure().
inline void sql(const QSqlDatabase& db, const QString& s) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
}

// Each row as its columns joined by "|"; Null as "<null>".
inline QStringList columna(const QSqlDatabase& db, const QString& s) {
  // A row holding 'A' and Null comes back as "A|<null>". A query that fails records a failure and
  // gives an empty list, the same value as a query without rows.
  QStringList r;
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  while (q.next()) {
    QStringList fila;
    for (int i = 0; i < q.record().count(); ++i)
      fila << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    r << fila.join(u'|');
  }
  return r;
}

// A null QString becomes the bare word NULL, while an empty one becomes '' and stays a value.
// Inner quotes are doubled before the outer ones are added, so D'Or gives 'D''Or'.
inline QString lit(const QString& t) {
  if (t.isNull()) return QStringLiteral("NULL");
  QString e = t;
  e.replace(u'\'', QStringLiteral("''"));
  return u'\'' + e + u'\'';
}

// Only codigo and nombre lack a default; left unset they are null strings and lit() writes them as
// NULL.
struct Empresa {
  QString codigo;
  QString nombre;
  bool activo = true;
  QString pais = QStringLiteral("VE");
  bool retieneIVA = false;
  QString rif = QStringLiteral("J-1");
  QString direccion = QStringLiteral("AV. PRINCIPAL");
  QString telefonos = QStringLiteral("0212");
};

struct Sede {
  QString compania;
  QString codigo;
  QString nombre;
  bool web = false;
  QString inv = QStringLiteral("DEF");
  QString direccion = QStringLiteral("CALLE 1");
  QStringList pies{};        // PieDoc1..3 (missing ones Null)
  QStringList encabezados{};  // EncDoc1..3
};

inline void empresa(const QSqlDatabase& db, const Empresa& e) {
  // The strings go to one arg() call, which fills all places in a single pass, so a "%2" inside a
  // name stays as text. Chained calls would take it for a place to fill.
  sql(db, QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, NombreComercial, RIF, Direccion, Telefonos, "
                         "idPais, idMoneda, Activo, RetieneIVAAProveedores) VALUES (%1, %2, 'COMERCIAL', %3, %4, %5, "
                         "%6, 'VEF', %7, %8)")
              .arg(lit(e.codigo), lit(e.nombre), lit(e.rif), lit(e.direccion), lit(e.telefonos), lit(e.pais),
                   QString::number(e.activo ? 1 : 0), QString::number(e.retieneIVA ? 1 : 0)));
}

inline void inventario(const QSqlDatabase& db, const QString& codigo) {
  sql(db, QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES (%1, %1)").arg(lit(codigo)));
}

inline void sede(const QSqlDatabase& db, const Sede& s) {
  // With one line in pies, PieDoc1 gets its text and PieDoc2 and PieDoc3 get NULL.
  auto linea = [](const QStringList& l, int i) { return i < l.size() ? lit(l[i]) : QStringLiteral("NULL"); };
  sql(db, QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, Direccion, "
                         "Telefonos, AplicaVelmoraWeb, PieDoc1, PieDoc2, PieDoc3, EncDoc1, EncDoc2, EncDoc3) VALUES "
                         "(%1, %2, %3, %4, %5, 'TLF SEDE', %6, %7, %8, %9, %10, %11, %12)")
              .arg(lit(s.compania), lit(s.codigo), lit(s.inv), lit(s.nombre), lit(s.direccion),
                   QString::number(s.web ? 1 : 0), linea(s.pies, 0), linea(s.pies, 1), linea(s.pies, 2),
                   linea(s.encabezados, 0), linea(s.encabezados, 1), linea(s.encabezados, 2)));
}

// The user is added only when absent, so calling this again for the same user adds another company
// and branch, and a user already there keeps its group. A null sede is stored as NULL.
inline void restringir(const QSqlDatabase& db, const QString& usuario, const QString& compania, const QString& sede) {
  QSqlQuery existe(db);
  existe.exec(QStringLiteral("SELECT idUsuario FROM Usuarios WHERE idUsuario = %1").arg(lit(usuario)));
  if (!existe.next())
    sql(db, QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES (%1, 'ADMIN')").arg(lit(usuario)));
  sql(db, QStringLiteral("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES (%1, %2, %3)")
              .arg(lit(usuario), lit(compania), lit(sede)));
}

// Grants of the administrators and of a cashiers' group, for the wizard's
// withdrawal of the sales windows.
inline void permisos(const QSqlDatabase& db, const QList<int>& numeros) {
  QSqlQuery existe(db);
  existe.exec(QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo = 'CAJEROS'"));
  if (!existe.next()) sql(db, QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('CAJEROS', 'Cajeros')"));
  // Two rows per number, one for each group: {5, 7} inserts four.
  for (int n : numeros)
    for (const char* grupo : {"ADMIN", "CAJEROS"})
      sql(db, QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) VALUES ('%1', %2, "
                             "'VELMORA', 'DEF')")
                  .arg(QLatin1String(grupo))
                  .arg(n));
}

// What the module asks of the currency, stock and bank-account areas.
class VecinosAnotados : public ServiciosMonedas, public ServiciosBancos, public ServiciosInventario {
 public:
  VecinosAnotados() {
    PrestarServicio<ServiciosMonedas>(this);
    PrestarServicio<ServiciosBancos>(this);
    PrestarServicio<ServiciosInventario>(this);
  }
  // Withdrawn before the object goes, so the registry does not keep handing out services whose
  // object is gone.
  ~VecinosAnotados() override {
    RegistroServicios::Retirar<ServiciosMonedas>();
    RegistroServicios::Retirar<ServiciosBancos>();
    RegistroServicios::Retirar<ServiciosInventario>();
  }
  void RefrescarMonedaCompania() override { ++monedas; }
  void MostrarBancosCompania(bool deshabilitarCerrar) override { bancos << deshabilitarCerrar; }
  // Answers true, so the caller sees the deposits as created; only the inventory key is kept.
  bool CrearDepositosPredeterminados(const QString& inv) override {
    depositos << inv;
    return true;
  }
  int monedas = 0;
  QList<bool> bancos;
  QStringList depositos;
};

// A test on a fresh database of each engine, with scripted prompts, the
// session user and command line of its own.
class PruebaCompanias : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp does not stop this one by itself, hence the check
    // before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    UsuarioActual::establecer(QStringLiteral("DEF"));
    LineaComandos::fijarActual(QString());
  }
  // Runs even after a skipped or failed SetUp. User and command line outlive the fixture, so they
  // are cleared here for the next test.
  void TearDown() override {
    UsuarioActual::establecer(QString());
    LineaComandos::fijarActual(QString());
    PruebaConEsquema::TearDown();
  }
  void ejecutar(const QString& s) { sql(db(), s); }
  QStringList leer(const QString& s) { return columna(db(), s); }

  MensajesGuionados mensajes;
};

}  // namespace companias
