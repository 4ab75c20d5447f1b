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

  // A bank account of a company; recibeCaja: it takes cash from registers.
  // The register's account CB-1 is there already: it is given the
  // company and use asked for.
  void cuentaBancaria(const char* idCB, const char* compania = "DEF", bool recibeCaja = true) {
    const QString id = QLatin1String(idCB);
    const QString caja = recibeCaja ? QStringLiteral("1") : QStringLiteral("0");
    if (valor(QStringLiteral("SELECT COUNT(*) FROM CuentasBancos WHERE idCB = '%1'").arg(id)).toInt() > 0)
      sql(QStringLiteral("UPDATE CuentasBancos SET idCompania = '%1', Activo = 1, RecibeDesdeCaja = %2 WHERE idCB = '%3'")
              .arg(QLatin1String(compania), caja, id));
    else
      sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, Activo, RecibeDesdeCaja) VALUES ('%1', '%2', 1, %3)")
              .arg(id, QLatin1String(compania), caja));
  }
  // The company keeps no account of its own (the register's still point
  // at theirs).
  void sinCuentas(const char* compania = "DEF") {
    sql(QStringLiteral("UPDATE CuentasBancos SET idCompania = 'OTRA' WHERE idCompania = '%1'").arg(QLatin1String(compania)));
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
