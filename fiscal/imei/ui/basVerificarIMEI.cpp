#include "imei/ui/basVerificarIMEI.h"

#include <QLineEdit>

#include "ServiciosCompania.h"
#include "imei/ConsultaIMEI.h"
#include "imei/ui/frmVerificarIMEI.h"

bool basVerificarIMEI::VerificarIMEI(QWidget* dueno, QString& IMEI, bool& Positivo,
                                     std::shared_ptr<ConsultaIMEI> consulta) {
  Positivo = false;
  if (!consulta) consulta = std::make_shared<ConsultaIMEI>();
  // No way in skips the right: the window's own queries ask it too, and
  // find it held here.
  if (!consulta->Autorizar()) return false;
  frmVerificarIMEI f(consulta, dueno);
  f.CodigoPais(Servicio<ServiciosCompania>()->DatosCompania().idPais.trimmed().toUpper());
  f.Text1()->setText(IMEI);
  f.exec();
  IMEI = f.Text1()->text();
  Positivo = f.Positivo();
  return f.ConsultaRealizada();
}
