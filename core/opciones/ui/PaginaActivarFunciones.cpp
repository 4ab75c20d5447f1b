#include "opciones/ui/PaginaActivarFunciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "cinta/VentanasVentaCinta.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"

const QString PaginaActivarFunciones::kVariableCostosCero = QStringLiteral("INV0CPP");

PaginaActivarFunciones::PaginaActivarFunciones(QWidget* parent) : PaginaOpcionesComun(parent) {
  texto(QStringLiteral("Favor desactive las características o funciones que no utiliza de este sistema, de tal "
                       "manera que las fichas o ventanas se muestren lo más simplificadas posible:"));
  auto* f = new QFormLayout;
  cmbModalidadVentasArea = lista({QStringLiteral("Restaurantes"), QStringLiteral("Consultorios Dentales")},
                                 QStringLiteral("cmbModalidadVentasArea"));
  f->addRow(QStringLiteral("Modalidad de Ventas por Área:"), cmbModalidadVentasArea);
  cuerpo()->addLayout(f);
  texto(QStringLiteral("Ventanas de venta que utiliza la empresa:"));
  chkVentaTienda = casilla(QStringLiteral("Punto de Venta Tienda"), QStringLiteral("chkVentaTienda"));
  chkVentaRestaurant = casilla(QStringLiteral("Punto de Venta Restaurant"), QStringLiteral("chkVentaRestaurant"));
  chkVentaOficina = casilla(QStringLiteral("Ventas por Oficina"), QStringLiteral("chkVentaOficina"));
  chk46 = casilla(QStringLiteral("Obligar a vender con código de barras."), QStringLiteral("chk_46"));
  chk17 = casilla(QStringLiteral("Manejo de tallas"), QStringLiteral("chk_17"));
  chk18 = casilla(QStringLiteral("Definición de artículos por peso"), QStringLiteral("chk_18"));
  chk19 = casilla(QStringLiteral("Artículos importados, proveedores extranjeros, moneda ext."), QStringLiteral("chk_19"));
  chk20 = casilla(QStringLiteral("Manejo de múltiples presentaciones por Item"), QStringLiteral("chk_20"));
  chk23 = casilla(QStringLiteral("Algunos clientes están exonerados de IVA"), QStringLiteral("chk_23"));
  chk26 = casilla(QStringLiteral("Mayor de Licores"), QStringLiteral("chk_26"));
  chk44 = casilla(QStringLiteral("Manejo de Items con Contenido Neto (Líquidos)"), QStringLiteral("chk_44"));
  chk28 = casilla(QStringLiteral("Historia de Servicios (Consultorios médicos, etc)"), QStringLiteral("chk_28"));
  chk33 = casilla(QStringLiteral("Ficha Inventario tiene 2 campos de Descripción"), QStringLiteral("chk_33"));
  chk25 = casilla(QStringLiteral("Incluir costos cero al calcular costo promedio ponderado"), QStringLiteral("chk_25"));
}

void PaginaActivarFunciones::Cargar(const ContextoOpciones& c) {
  if (const clsEstacionDeTrabajo* e = c.estacion) {
    chk46->setChecked(e->CapObligarBarcodeVenta());
    chk17->setChecked(e->CapTallas());
    chk18->setChecked(e->CapBalanza());
    chk19->setChecked(e->CapImpo());
    chk20->setChecked(e->CapUnidades());
    chk23->setChecked(e->CapZL());
    chk28->setChecked(e->CapHistoria());
    chk26->setChecked(e->CapLic());
    chk33->setChecked(e->CapItems2Descripciones());
    chk44->setChecked(e->CapLiq());
    cmbModalidadVentasArea->setCurrentIndex(e->ModoVentanaVentasArea() == 1 ? 1 : 0);
  }
  chk25->setChecked(LeerVariableNumero(c, kVariableCostosCero).value_or(0) == 1);
  const VentanasVentaCinta ventas = c.db ? VentanasVentaCinta::Leer(*c.db) : VentanasVentaCinta{};
  chkVentaTienda->setChecked(ventas.tienda);
  chkVentaRestaurant->setChecked(ventas.restaurant);
  chkVentaOficina->setChecked(ventas.oficina);
  aplicarEdicion(c.permitirEdicion);
}

bool PaginaActivarFunciones::Guardar(const ContextoOpciones& c) {
  if (!c.permitirEdicion) return true;
  VentanasVentaCinta ventas;
  ventas.tienda = chkVentaTienda->isChecked();
  ventas.restaurant = chkVentaRestaurant->isChecked();
  ventas.oficina = chkVentaOficina->isChecked();
  if (ventas.Marcas() == 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione al menos una de las ventanas de ventas que desea habilitar"),
                             vb::Exclamation, QString());
    chkVentaOficina->setFocus();
    return false;
  }
  if (c.db && !VentanasVentaCinta::Guardar(*c.db, ventas)) return false;
  if (clsEstacionDeTrabajo* e = c.estacion) {
    e->ModoVentanaVentasArea(cmbModalidadVentasArea->currentIndex());
    e->CapObligarBarcodeVenta(chk46->isChecked());
    e->CapTallas(chk17->isChecked());
    e->CapBalanza(chk18->isChecked());
    e->CapImpo(chk19->isChecked());
    e->CapUnidades(chk20->isChecked());
    e->CapZL(chk23->isChecked());
    e->CapLic(chk26->isChecked());
    e->CapLiq(chk44->isChecked());
    e->CapHistoria(chk28->isChecked());
    e->CapItems2Descripciones(chk33->isChecked());
  }
  return GuardarVariableNumero(c, kVariableCostosCero, chk25->isChecked() ? 1 : 0);
}
