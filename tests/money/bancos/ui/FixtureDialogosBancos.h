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
  void cuentaBancaria(const char* idCB, const char* compania = "DEF", bool recibeCaja = true) {
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, Activo, RecibeDesdeCaja) VALUES ('%1', '%2', 1, %3)")
            .arg(QLatin1String(idCB), QLatin1String(compania), recibeCaja ? QStringLiteral("1") : QStringLiteral("0")));
  }

  std::vector<Globo> globos_;
  DuplicadosGrabados duplicados_;
};
