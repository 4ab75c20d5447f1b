#pragma once
// The serial entry window's model on each engine over a small shop of
// inventory DEF. Warehouses DEF, TIENDA and LEJOS (none open to transfers
// into them, so no automatic transfer is ever offered). Items A and B of
// department DEF (no rule), C of ALT (two complementary serials), I of
// IMEI (the IMEI rule) and M of MASC (data-form mask M1). The session is
// station CAJA1 of computer EQUIPO1; every right but those a test takes
// away; the prompts are scripted and record whether a transaction was
// open when they were asked.
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/ModeloSerialesRenglones.h"
#include "seriales/basSeriales.h"

// The event log: keeps the short name and text of each event, and whether
// it was written inside a transaction.
class BitacoraSeriales : public ServiciosSeguridad {
 public:
  struct Evento {
    QString nombreCorto;
    QString descripcion;
    bool enTransaccion = false;
  };
  std::vector<Evento> eventos;
  bool RegistrarEvento(qint32, const QString& nombreCorto, const QString& descripcion, qint32, const QString&, qint32,
                       clsDB* db, const QString&) override {
    eventos.push_back({nombreCorto, descripcion, db && db->NivelTransaccion() > 0});
    return true;
  }
};

// Company and branch DEF on inventory DEF, as the look-ups read them.
class CompaniaModeloSeriales : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class MensajesSeriales : public MensajesGuionados {
 public:
  explicit MensajesSeriales(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (db_.NivelTransaccion() > 0) ++enTransaccion;
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override {
    if (db_.NivelTransaccion() > 0) ++enTransaccion;
    return MensajesGuionados::InputBox(texto, titulo, valor);
  }
  int cuantas(const QString& texto) const {
    int n = 0;
    for (const auto& p : preguntas()) n += p.texto.contains(texto) ? 1 : 0;
    return n;
  }
  int enTransaccion = 0;

 private:
  clsDB& db_;
};

class PruebaModeloSeriales : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    basSeriales::OlvidarPermisosExcepcion();
    avisos_ = std::make_unique<MensajesSeriales>(db_);
    bitacora_ = std::make_shared<BitacoraSeriales>();
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaModeloSeriales>());
    for (const char* d : {"TIENDA", "LEJOS"})
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', '%1', '%1')")
              .arg(QLatin1String(d)));
    sql(QStringLiteral("UPDATE Depositos SET DisponibleTrasladoHasta = 0"));
    departamento(QStringLiteral("DEF"));
    for (const char* d : {"ALT", "IMEI", "MASC"}) departamento(QString::fromLatin1(d));
    sql(QStringLiteral("UPDATE Departamentos SET NumeroSerialesComplementarios = 2 WHERE idDepartamento = 'ALT'"));
    sql(QStringLiteral("UPDATE Departamentos SET RequerirReglasSeriales = 2 WHERE idDepartamento = 'IMEI'"));
    sql(QStringLiteral("UPDATE Departamentos SET SerialesMascara = 'M1' WHERE idDepartamento = 'MASC'"));
    const struct {
      const char* item;
      const char* departamento;
    } items[] = {{"A", "DEF"}, {"B", "DEF"}, {"C", "ALT"}, {"I", "IMEI"}, {"M", "MASC"}};
    for (const auto& i : items) {
      item(QString::fromLatin1(i.item), 0, true);
      sql(QStringLiteral("UPDATE Items SET idDepartamento = '%1' WHERE idItem = '%2'")
              .arg(QLatin1String(i.departamento), QLatin1String(i.item)));
    }
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.idEstacion = QStringLiteral("CAJA1");
    e_.nombreEquipo = QStringLiteral("EQUIPO1");
    e_.carpetaDocumentos = documentos_.path();
    e_.permiso = [this](qint32 p) { return !negados_.contains(p); };
    e_.permisoAvisando = [this](qint32 p) {
      avisados_ << p;
      return !negados_.contains(p);
    };
    e_.excepcionesActivas = [this] { return exentos_; };
    e_.preguntarOpciones = [this](const QString& titulo, const QStringList& o, qint32 preseleccion) {
      opciones_.push_back({titulo, o, preseleccion});
      return opcion_;
    };
    e_.itemDelSerial = [this](const QString& serial) {
      QSqlQuery q(db());
      q.prepare(QStringLiteral("SELECT DISTINCT idItemCompuesto FROM MovimientoInventario_Seriales_A WHERE Serial = ?"));
      q.addBindValue(serial);
      QStringList portadores;
      if (q.exec())
        while (q.next()) portadores << q.value(0).toString();
      return portadores.size() == 1 ? portadores.front() : QString();
    };
  }
  void TearDown() override {
    modelo_.reset();
    avisos_.reset();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosCompania>();
    basSeriales::OlvidarPermisosExcepcion();
    PruebaItems::TearDown();
  }

  // A model of document kind `origen`.
  ModeloSerialesRenglones& modelo(qint32 origen) {
    modelo_ = std::make_unique<ModeloSerialesRenglones>(e_);
    modelo_->OrigenFormulario(origen);
    return *modelo_;
  }
  static typeRenglonSeriales linea(const QString& idItem, qint32 cantidad, const QString& deposito = QStringLiteral("DEF"),
                                   qint32 renglon = 1) {
    typeRenglonSeriales r;
    r.Renglon = renglon;
    r.idItem = idItem;
    r.Cantidad = cantidad;
    r.CantidadRequerida = cantidad < 0 ? -cantidad : cantidad;
    r.Descripcion = QStringLiteral("ITEM ") + idItem;
    r.Deposito = deposito;
    return r;
  }
  // Adds the serial to the current line as the entry box does.
  bool teclear(ModeloSerialesRenglones& m, const QString& serial) {
    QString s = serial;
    return m.AgregarNuevoSerial(s, false, true, false);
  }
  static QString seriales(const typeRenglonSeriales& r) {
    QStringList t;
    for (qint32 j = 1; j <= r.CantidadSeriales(); ++j) t << r.Slot(j).Serial + QLatin1Char('/') + QString::number(r.Slot(j).Estado);
    return t.join(QLatin1Char(' '));
  }

  // ---- the ledger
  // A ledger row of DEF; its id.
  qint32 movimiento(qint32 tipo, const QString& idItem, int cantidad, const QString& fecha, bool valido = true,
                    bool anulado = false, const QString& inv = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, Cant, Valido, Anulado, "
                       "RequiereSeriales) VALUES ('%1', %2, '%3', '%4', %5, %6, %7, 1)")
            .arg(inv)
            .arg(tipo)
            .arg(fecha, idItem)
            .arg(cantidad)
            .arg(valido ? 1 : 0)
            .arg(anulado ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  qint32 ciclo(const QString& idItem, const QString& serial, qint32 motivo) {
    sql(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, CreadoPor, MotivoCiclo) VALUES ('DEF', '%1', "
                       "'%2', 'ANA', %3)")
            .arg(idItem, serial)
            .arg(motivo));
    return valor(QStringLiteral("SELECT MAX(idCiclo) FROM CiclosSeriales")).toInt();
  }
  void serialEn(qint32 mov, const QString& serial, const QString& idItem, const QString& deposito, qint32 idCiclo = 0,
                bool faltante = false, const QString& inv = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, Estado, "
                       "DepositoActual, idCiclo, Faltante, idItemCompuesto) VALUES ('%1', %2, '%3', 0, '%4', %5, %6, "
                       "'%7')")
            .arg(inv)
            .arg(mov)
            .arg(serial, deposito, idCiclo > 0 ? QString::number(idCiclo) : QStringLiteral("NULL"))
            .arg(faltante ? 1 : 0)
            .arg(idItem));
  }
  // A serial entered into stock by a goods entry.
  qint32 entrada(const QString& serial, const QString& idItem = QStringLiteral("A"),
                 const QString& deposito = QStringLiteral("DEF"), const QString& fecha = QStringLiteral("2026-01-01 10:00:00")) {
    const qint32 m = movimiento(DocumentoSerial::kEntrada, idItem, 1, fecha);
    serialEn(m, serial, idItem, deposito);
    return m;
  }
  // Takes the serial out with a document of kind `tipo` (1 or 2): the exit
  // row and its cycle, closing the entry rows; the exit's ledger row.
  qint32 salida(const QString& serial, qint32 tipo, const QString& idItem = QStringLiteral("A"),
                const QString& fecha = QStringLiteral("2026-02-01 10:00:00")) {
    const qint32 c = ciclo(idItem, serial, tipo == DocumentoSerial::kVenta ? 2 : 1);
    sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = %1 WHERE Serial = '%2' AND idCiclo IS NULL")
            .arg(c)
            .arg(serial));
    const qint32 m = movimiento(tipo, idItem, 1, fecha);
    serialEn(m, serial, idItem, QStringLiteral("DEF"), c);
    return m;
  }
  QStringList filas(const QString& consulta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
    QStringList t;
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i) c << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
      t << c.join(QLatin1Char('|'));
    }
    return t;
  }

  struct Opciones {
    QString titulo;
    QStringList opciones;
    qint32 preseleccion = 0;
  };

  ModeloSerialesRenglones::Entorno e_;
  std::unique_ptr<ModeloSerialesRenglones> modelo_;
  std::unique_ptr<MensajesSeriales> avisos_;
  std::shared_ptr<BitacoraSeriales> bitacora_;
  QTemporaryDir documentos_;
  QSet<qint32> negados_;
  QList<qint32> avisados_;
  bool exentos_ = false;
  qint32 opcion_ = 0;
  std::vector<Opciones> opciones_;
};
