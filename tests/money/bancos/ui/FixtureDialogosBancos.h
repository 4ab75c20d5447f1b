#pragma once
// The bank dialogs on a fresh database of the shipped scripts, on each
// engine: the session company "DEF" and another company "OTRA" with bank
// accounts of their own, balloon tips and the duplicate list recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSqlQuery>

#include <vector>

#include "../../../sales/caja/FixtureCaja.h"
#include "AyudaModal.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "caja/IVentanasCaja.h"
#include "ui/CamposFormulario.h"

// The duplicate list as a test sees it: what it was shown, and the answer
// the test gives.
class DuplicadosGrabados : public IVentanasCaja {
 public:
  bool continuar = true;
  std::vector<std::pair<QString, std::vector<MovimientoBanco>>> mostrados;
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString& referencia,
                                    const std::vector<MovimientoBanco>& encontrados) override {
    mostrados.emplace_back(referencia, encontrados);
    return continuar;
  }
  void MostrarPlanillaDeposito(QWidget*) override {}
  void MostrarPagosVenta(qint32, const Monto&) override {}
};

class PruebaDialogosBancos : public PruebaCaja {
 protected:
  struct Globo {
    QString caja;
    QString texto;
    QString titulo;
  };

  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'OTRA EMPRESA')");
    asegurarTablasBancos();
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString& titulo, int) {
      globos_.push_back({caja ? caja->objectName() : QString(), texto, titulo});
    });
    PrestarServicio<IVentanasCaja>(&duplicados_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCaja>();
    CamposFormulario::establecerGlobo({});
    PruebaCaja::TearDown();
  }

  // The bank movements and expense categories with the columns the
  // dialogs read, on a schema that does not ship them yet.
  void asegurarTablasBancos() {
    if (!db_.ExisteTabla(QStringLiteral("MovimientoBancos")))
      sql("CREATE TABLE MovimientoBancos (idMovimiento INTEGER PRIMARY KEY " +
          QString::fromLatin1(motor() == MotorPrueba::MariaDB ? "AUTO_INCREMENT" : "AUTOINCREMENT") +
          ", idCB VARCHAR(20) NOT NULL, idOperacionBanco VARCHAR(12) NULL, Entrada INT NULL, Monto DECIMAL(19, 4) "
          "NULL, Fecha DATETIME NULL, Documento VARCHAR(50) NULL, Beneficiario VARCHAR(120) NULL, InfoAdic "
          "VARCHAR(250) NULL, idCompania VARCHAR(12) NULL, idSedeCompania VARCHAR(12) NULL, RealizadoPor "
          "VARCHAR(20) NULL, Anulado INT NOT NULL DEFAULT 0)");
    if (!db_.ExisteTabla(QStringLiteral("ErogacionBancos")))
      sql("CREATE TABLE ErogacionBancos (idErogacion VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(100) NULL, "
          "Activo INT NOT NULL DEFAULT 1)");
  }
  // A bank account of a company; recibeCaja: it takes cash from registers.
  void cuentaBancaria(const char* idCB, const char* compania = "DEF", bool recibeCaja = true) {
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, Activo, RecibeDesdeCaja) VALUES ('%1', '%2', 1, %3)")
            .arg(QLatin1String(idCB), QLatin1String(compania), recibeCaja ? QStringLiteral("1") : QStringLiteral("0")));
  }

  // A bank movement of a company's account carrying a document; its key.
  struct Movimiento {
    const char* documento = "";
    const char* compania = "DEF";
    const char* idCB = "CB-1";
    const char* operacion = "CHQ";
    const char* monto = "-12.5";
    const char* fecha = "2026-04-01 10:00:00";
    const char* beneficiario = nullptr;
    const char* info = nullptr;
    bool anulado = false;
  };
  qint32 movimientoBanco(const Movimiento& m) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, Documento, "
                             "Beneficiario, InfoAdic, idCompania, idSedeCompania, RealizadoPor, Anulado) VALUES (?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, 'DEF', 'CAJERO', ?)"));
    const auto texto = [](const char* t) {
      return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType(QMetaType::QString));
    };
    for (const QVariant& v : {texto(m.idCB), texto(m.operacion), QVariant(m.monto[0] == '-' ? 0 : 1),
                              texto(m.monto), texto(m.fecha), texto(m.documento), texto(m.beneficiario),
                              texto(m.info), texto(m.compania), QVariant(m.anulado ? 1 : 0)})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return valor(QStringLiteral("SELECT MAX(idMovimiento) FROM MovimientoBancos")).toInt();
  }

  std::vector<Globo> globos_;
  DuplicadosGrabados duplicados_;
};
