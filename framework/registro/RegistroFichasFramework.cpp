#include "registro/RegistroFichasFramework.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "registro/ConsultasBusquedaNucleo.h"
#include "registro/ConsultasBusquedaPendientes.h"
#include "registro/Fichas.h"

QString RegistroFichasFramework::TituloFicha(qint32 ficha) { return Fichas::TituloFicha(ficha); }

QString RegistroFichasFramework::CadenaBusquedaFicha(BusquedaFicha& busqueda) {
  return Fichas::CadenaBusquedaFicha(busqueda);
}

QString RegistroFichasFramework::CadenaExisteRegistro(qint32 ficha, const QString& codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  return db ? Fichas::CadenaExisteRegistro(ficha, codigo, db->Sintaxis()) : QString();
}

bool RegistroFichasFramework::TablaClaveFicha(qint32 ficha, QString& tabla, QString& campoClave) {
  return Fichas::TablaClaveFicha(ficha, tabla, campoClave);
}

void RegistroFichasFramework::Instalar() {
  // The look-ups the framework holds for others: the core's tables, and
  // those of parts still to come, which register their own over them.
  ConsultasBusquedaNucleo::Registrar();
  ConsultasBusquedaPendientes::Registrar();
  RegistroServicios::Instalar<ServiciosRegistroFichas>(std::make_shared<RegistroFichasFramework>());
}

void RegistroFichasFramework::Desinstalar() {
  // Leaves alone a register someone installed over this one.
  if (std::dynamic_pointer_cast<RegistroFichasFramework>(RegistroServicios::instalado<ServiciosRegistroFichas>()))
    RegistroServicios::Retirar<ServiciosRegistroFichas>();
}
