#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/ui/frmImpresoraFiscal.h"

void frmImpresoraFiscal::PrepararMenuComandos() {
  struct Comando {
    const char* texto;
    bool (ControladorImpresoraFiscal::*soporta)() const;
    std::function<void(ControladorImpresoraFiscal&)> accion;
  };
  const Comando comandos[] = {
      {"Reporte &Z", &ControladorImpresoraFiscal::SoportaReporteCierre,
       [](ControladorImpresoraFiscal& c) { c.ReporteCierreFiscal(1); }},
      {"Reporte &X", &ControladorImpresoraFiscal::SoportaReporteCierre,
       [](ControladorImpresoraFiscal& c) { c.ReporteCierreFiscal(0); }},
      {"Reporte por &fecha", &ControladorImpresoraFiscal::SoportaReportePorFecha,
       [](ControladorImpresoraFiscal& c) { c.ReportePorFecha(); }},
      {"&Reimprimir Z", &ControladorImpresoraFiscal::SoportaReimprimirRangoZ,
       [](ControladorImpresoraFiscal& c) { c.ReimprimirRangoZ(); }},
      {"&Imprimir copia de Factura", &ControladorImpresoraFiscal::SoportaCopiaDocumento,
       [](ControladorImpresoraFiscal& c) { c.ImprimirCopiaDocumento(); }},
  };
  std::vector<std::pair<QAction*, bool (ControladorImpresoraFiscal::*)() const>> habilitar;
  for (const Comando& cmd : comandos) {
    QAction* a = mnuComando_->addAction(QString::fromUtf8(cmd.texto));
    auto accion = cmd.accion;
    connect(a, &QAction::triggered, this, [this, accion] { accion(c_); });
    habilitar.emplace_back(a, cmd.soporta);
  }
  // Each command only where the configured family has it; the printer may
  // have been configured again since the menu was built.
  auto actualizar = [this, habilitar] {
    for (const auto& [a, soporta] : habilitar) a->setEnabled((c_.*soporta)());
  };
  actualizar();
  connect(mnuComando_, &QMenu::aboutToShow, this, actualizar);

  connect(bX_, &QPushButton::clicked, this, [this] { c_.ReporteCierreFiscal(0); });
  connect(bZ_, &QPushButton::clicked, this, [this] { c_.ReporteCierreFiscal(1); });
}
