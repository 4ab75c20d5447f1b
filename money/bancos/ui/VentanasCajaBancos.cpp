#include "bancos/ui/VentanasCajaBancos.h"

#include <QApplication>

#include "bancos/ui/frmBancosElementosDuplicados.h"

VentanasCajaBancos::VentanasCajaBancos(std::shared_ptr<IVentanasCaja> anterior)
    : anterior_(anterior ? std::move(anterior) : IVentanasCaja::CrearRespaldo()) {}

bool VentanasCajaBancos::ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                                      const std::vector<MovimientoBanco>& encontrados) {
  return frmBancosElementosDuplicados::Confirmar(dueno ? dueno : QApplication::activeWindow(), referencia,
                                                 encontrados);
}
