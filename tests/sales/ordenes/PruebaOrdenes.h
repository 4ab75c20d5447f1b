#pragma once
// The stand-ins and the fixture of the service-order tests: the
// installation's answers, a line collection that writes its rows as the
// real one does, a commission engine and a history window that record what
// they were asked, and a fresh database with departments and items.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ordenes/EntornoOrdenServicio.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/IHistoriaPaciente.h"
#include "ordenes/IRenglonesOrdenServicio.h"
#include "ordenes/OrdenesServicio.h"

// Answers from plain fields that a test may change between calls, so no setting is read from the
// database.
class EntornoPrueba : public EntornoOrdenServicio {
 public:
  // Saving is the one permission granted at the start; a test inserts others here to grant them.
  std::set<qint32> concedidos{OrdenesServicio::kPermisoGuardar};
  std::vector<qint32> pedidos;
  // Every box shown takes the product name as its title: the transaction
  // depth of the connection each time one was about to be shown.
  clsDB* db = nullptr;
  // An entry above 0 means a box was about to be shown inside an open transaction. Nothing is
  // recorded while db is null.
  std::vector<int> nivelesAlMostrar;
  bool marcarAbierto = false;
  bool agendaManual = true;
  bool capHistoria = false;
  QDateTime ahora{QDate(2026, 5, 4), QTime(10, 15)};

  bool Permiso(qint32 permiso, bool) override {
    // Noted before the answer is worked out, so refused permissions are listed too.
    pedidos.push_back(permiso);
    return concedidos.count(permiso) > 0;
  }
  bool SrvMarcarNuevoAbierto() override { return marcarAbierto; }
  bool ServicioAgendaManual() override { return agendaManual; }
  bool CapHistoria() override { return capHistoria; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString NombreProducto() override {
    if (db) nivelesAlMostrar.push_back(db->NivelTransaccion());
    return QStringLiteral("Velmora");
  }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
};

// The order's lines as rows of OrdenServiciosDetalle, written again on each
// save as the line collection does.
class RenglonesPrueba : public IRenglonesOrdenServicio {
 public:
  struct Renglon {
    qint32 tipo;
    QString idItem;
  };
  std::vector<Renglon> renglones;
  bool financiado = false;
  bool fallar = false;

  bool HayFinanciamiento() const override { return financiado; }
  qint32 Renglones() const override { return static_cast<qint32>(renglones.size()); }
  qint32 TipoRenglon(qint32 i) const override { return renglones[static_cast<size_t>(i - 1)].tipo; }
  bool AgregarRenglones(clsDB& db, qint32 idOrden, qint32, const QString&, QString& razon) override {
    if (fallar) {
      razon = QStringLiteral("renglones rechazados");
      return false;
    }
    // Clearing the order's rows first keeps a second save from doubling them: two lines saved
    // twice still leave two rows. If a statement fails, razon stays as it was and rows already
    // written are left to the caller's transaction.
    if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM OrdenServiciosDetalle WHERE idOrden = ?"), nullptr, {idOrden}))
      return false;
    for (const Renglon& r : renglones)
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES "
                                              "(?, ?, ?)"),
                               nullptr, {idOrden, r.tipo, r.idItem}))
        return false;
    return true;
  }
};

class EstimacionPrueba : public IEstimacionComisionServicio {
 public:
  std::vector<qint32> estimados;
  // Number of the line to refuse; with lines counted from 1, the initial 0 refuses none.
  qint32 rechazar = 0;
  bool EstimarRenglon(clsDB& db, const DatosOrdenServicio&, const IRenglonesOrdenServicio&, qint32 i, bool soloEstimar,
                      QString& razon) override {
    EXPECT_TRUE(soloEstimar);
    // The estimate is expected to run while the save's transaction is still open.
    EXPECT_GT(db.NivelTransaccion(), 0);
    estimados.push_back(i);
    if (i == rechazar) {
      razon = QStringLiteral("sin tarifa de comisión");
      return false;
    }
    return true;
  }
};

class HistoriaPrueba : public IHistoriaPaciente {
 public:
  bool aceptar = true;
  int llamadas = 0;
  bool Solicitar(Historia& h, bool puedeCambiarPaciente, bool) override {
    ++llamadas;
    EXPECT_TRUE(puedeCambiarPaciente);
    // A refusal is still counted in llamadas and leaves h untouched.
    if (!aceptar) return false;
    h.NumeroHistoria = QStringLiteral("77");
    h.idPaciente = QStringLiteral("PAC-1");
    return true;
  }
};

class OrdenesServicioPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A return from the base SetUp does not stop this one, so a skipped or failed setup has to be
    // checked before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IEstimacionComisionServicio>(&comisiones_);
    PrestarServicio<IHistoriaPaciente>(&historias_);
    entorno_.db = &db_;
    sql(
        QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ServicioPieDocumento) VALUES "
                       "('TALLER', 'Taller', 'Garantia de taller 30 dias')"));
    sql(
        QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ServicioPieDocumento) VALUES "
                       "('VIDRIO', 'Vidrios', 'Los vidrios no tienen garantia')"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('INSUMO', 'Insumos')"));
    // Each pair is item:department, so "REPARA:TALLER" inserts item REPARA in TALLER. REPARA and
    // PULIDO share a department, and TORNILLO belongs to the one inserted without a
    // ServicioPieDocumento.
    for (const char* par : {"REPARA:TALLER", "CRISTAL:VIDRIO", "TORNILLO:INSUMO", "PULIDO:TALLER"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    renglones_.renglones = {{0, QStringLiteral("REPARA")}, {2, QStringLiteral("TORNILLO")}};
  }
  void TearDown() override {
    // The lent objects are members of the fixture, so they are withdrawn before it is destroyed.
    // This also runs when SetUp returned early.
    RegistroServicios::Retirar<IEstimacionComisionServicio>();
    RegistroServicios::Retirar<IHistoriaPaciente>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    // A failed assertion leaves only this helper: the test is marked failed, but the caller goes
    // on to its next statement.
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    // A failed query and an empty result both give an invalid QVariant, which toInt turns into 0;
    // cuantas therefore also returns 0 for a table that cannot be read.
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantas(const char* tabla) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toInt();
  }
  int siguienteNumero() {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 12 AND idCompania = 'DEF' "
                                "AND idSedeCompania = 'DEF' AND Serie = 'DEF'"))
        .toInt();
  }
  QVariant columna(qint32 idOrden, const char* nombre) {
    return valor(
        QStringLiteral("SELECT %1 FROM OrdenServicios WHERE idOrden = %2").arg(QLatin1String(nombre)).arg(idOrden));
  }
  static DatosOrdenServicio nueva() {
    DatosOrdenServicio o;
    o.idCliente = QStringLiteral("DEF");
    // 75 minutes before the environment's ahora of 10:15, so a creation time kept from here can be
    // told from one taken from the server clock.
    o.FechaCreacion = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    o.Descripcion = QStringLiteral("Cambio de pantalla");
    o.CodigoDia = 14;
    return o;
  }
  // Saves an order in a transaction of its own, with nothing asked.
  bool guardar(DatosOrdenServicio& o, clsDB* db = nullptr) {
    // With another connection the order is saved through it, but entorno_.db still points to db_,
    // so the depths recorded remain those of db_.
    OrdenesServicio s(db ? *db : db_, entorno_);
    return s.GuardarOrdenServicio(o, renglones_, true, false);
  }

  EntornoPrueba entorno_;
  RenglonesPrueba renglones_;
  EstimacionPrueba comisiones_;
  HistoriaPrueba historias_;
  MensajesGuionados mensajes_;
};
