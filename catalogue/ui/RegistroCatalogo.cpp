#include "ui/RegistroCatalogo.h"

#include "RegistroConsultasCatalogo.h"
#include "codigos/ui/RegistroFichasCodigos.h"
#include "departamentos/ui/RegistroFichasDepartamentos.h"
#include "items/ui/RegistroFichaCantidades.h"
#include "items/ui/RegistroFichasItems.h"
#include "presentaciones/ui/RegistroFichaPresentaciones.h"
#include "stock/ServiciosInventarioCatalogo.h"

void RegistrarCatalogo() {
  RegistrarConsultasCatalogo();
  RegistrarFichasCodigos();
  RegistrarFichasDepartamentos();
  RegistrarFichasItems();
  RegistrarFichaCantidades();
  RegistrarFichaPresentaciones();
  ServiciosInventarioCatalogo::Instalar();
}
