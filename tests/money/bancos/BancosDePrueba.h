#pragma once
// The banks as a test stands them in: bank movements kept in a small table
// of the test's own (MovBancoPrueba), every request remembered, whether a
// question came while a transaction was open, and a refusal or a failure
// where the test says.
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "bancos/IConstructorMovimientoBanco.h"
#include "clsDB.h"

class BancosDePrueba : public IConstructorMovimientoBanco {
 public:
  explicit BancosDePrueba(clsDB& db) : db_(db) {}

  static const char* Tabla() {
    return "CREATE TABLE MovBancoPrueba (id INT NOT NULL PRIMARY KEY, Operacion VARCHAR(12) NOT NULL, "
           "Monto DECIMAL(19, 4) NOT NULL, idPunto VARCHAR(36) NULL, idCB VARCHAR(20) NULL, Documento VARCHAR(50) "
           "NULL, Info VARCHAR(200) NULL, idCaja INT NULL, Lote INT NULL, Ajustes VARCHAR(8) NULL)";
  }

  std::vector<PedidoMovimientoBanco> preparados;
  // 1-based: the request refused by Preparar, the write that fails.
  int rechazarPreparar = 0;
  int fallarEscribir = 0;
  bool fallarEtiquetas = false;
  // The account the user picks for a movement that has none.
  QString cuentaElegida = QStringLiteral("CB-ELEGIDA");
  bool enTransaccion = false;
  // Run while the banks' questions are asked, before any transaction.
  std::function<void()> alPreparar;

  bool Disponible() const override { return true; }
  bool Preparar(PedidoMovimientoBanco& p) override {
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    preparados.push_back(p);
    if (alPreparar) alPreparar();
    if (static_cast<int>(preparados.size()) == rechazarPreparar) return false;
    if (p.idCB.isEmpty() && p.idPunto.isEmpty()) p.idCB = cuentaElegida;
    return true;
  }
  qint32 Escribir(clsDB& db, const PedidoMovimientoBanco& p) override {
    if (++escritos_ == fallarEscribir) return 0;
    QSqlQuery q(db.Conexion());
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM MovBancoPrueba")) || !q.next()) return 0;
    const qint32 id = q.value(0).toInt();
    q.prepare(QStringLiteral("INSERT INTO MovBancoPrueba (id, Operacion, Monto, idPunto, idCB, Documento, Info, "
                             "idCaja, Ajustes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const auto texto = [](const QString& t) {
      return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
    };
    const QString ajustes = QString::number(p.CompletarInformacionEnPrompt) +
                            QString::number(p.BloquearControlDisponibilidad) +
                            QString::number(p.DeshabilitarBotonCancelar) + QString::number(p.RestringirCuentasSoloCaja);
    for (const QVariant& v : {QVariant(id), QVariant(p.CodigoOperacion), QVariant(p.Monto.toStringFijo()),
                              texto(p.idPunto), texto(p.idCB), texto(p.Documento), texto(p.InfoAdicional),
                              p.idMovimientoCaja ? QVariant(p.idMovimientoCaja) : QVariant(QMetaType(QMetaType::Int)),
                              QVariant(ajustes)})
      q.addBindValue(v);
    return q.exec() ? id : 0;
  }
  bool EtiquetarJornada(clsDB& db, const QList<qint32>& ids, qint32 etiqueta, qint32 lote) override {
    if (fallarEtiquetas) return false;
    QSqlQuery q(db.Conexion());
    for (qint32 id : ids) {
      q.prepare(QStringLiteral("UPDATE MovBancoPrueba SET idCaja = ?, Lote = ? WHERE id = ? AND idCaja IS NULL"));
      q.addBindValue(etiqueta);
      q.addBindValue(lote ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)));
      q.addBindValue(id);
      if (!q.exec()) return false;
    }
    return true;
  }

 private:
  clsDB& db_;
  int escritos_ = 0;
};

// The business event log as a test reads it.
class BitacoraBancos : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString nombre;
    qint32 codigo;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;
  bool fallar = false;
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString&, qint32 codigo, const QString&, qint32,
                       clsDB* db, const QString&) override {
    if (fallar) return false;
    eventos.push_back({tipo, nombreCorto, codigo, db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }
};
