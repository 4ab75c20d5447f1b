/*
 * Holds the main ribbon as fixed data: tabs in display order, their groups, and the buttons with
 * command, texts, condition, right check and picture. The local boton helper supplies the usual
 * defaults, construir assembles the tabs, and pestanas keeps the result for the life of the
 * process, while grupoReportes gives the group that tabs ask for through a flag. Nothing here
 * looks at the session: ReglasCinta evaluates the conditions, replaces marks such as {siglas} and
 * asks for rights.
 */
#include "cinta/TablaCinta.h"

namespace {
using C = TablaCinta::Condicion;
using B = TablaCinta::Boton;

// Every button checks its right and is always shown unless said otherwise.
B boton(qint32 comando, const char* titulo, const char* tooltip, const char* descripcion, bool separador = false,
        C condicion = C::Siempre, bool permiso = true, qint32 imagen = 0) {
  // The helper's arguments come in a different order from the fields: the separator is the fifth
  // argument but the seventh field, after the condition and the right check. Separator and right
  // check are both bool, so swapping them would still compile. A caller that needs a condition has
  // to give the separator too, as in false, C::SoloVenezuela. Picture 0 makes ReglasCinta use the
  // command number.
  return B{comando, titulo, tooltip, descripcion, condicion, permiso, separador, imagen};
}

// Shared by the Clientes buttons of Servicios, Ventas and Cuentas, so one edit changes three tabs;
// the VelmoraWeb tab gives the same command 20001 a text of its own.
constexpr const char* kClientes = "Permite mantener una tabla de Clientes";
// Used in Compras and again in Cuentas, where command 20019 appears with the same caption and
// tooltip.
constexpr const char* kProveedores =
    "Permite mantener un registro de los proveedores, a quienes la empresa les compra productos o contrata servicios.";
// Describes command 20031 both in Inventario and in Ventas, so the two buttons keep the same
// explanation.
constexpr const char* kPrecios = "Permite ver/modificar los precios de venta del Item.";
// Command 20075 has this text in two tabs under different captions, "Servidores" in Servicios and
// "Personal" in Ventas, so the wording has to suit both.
constexpr const char* kPersonal =
    "Permite registrar los datos de los vendedores, servidores, mesoneros, empleados, etc.";

// Tabs are laid out as id, title, condition, reports flag and groups; groups as id, title,
// condition and buttons. The order of the calls is the order ReglasCinta keeps, and the ids play
// no part in it: Servicios, 90000000, stands before Ventas, 40000000. The texts are literals that
// outlive the table, which matters because they are read later through plain character pointers.
// ReglasCinta decodes them as UTF-8, so they have to be compiled in that encoding for the accents
// to survive.
std::vector<TablaCinta::Pestana> construir() {
  std::vector<TablaCinta::Pestana> t;

  // This tab is built on the web-exchange server alone; its groups need no condition of their own,
  // because a failed tab condition skips them too. Being first, it moves Inventario from index 0
  // to 1, which ReglasCinta allows for when it notes the selected tab. The reports flag is false,
  // so no reports group is added. TituloComando ignores conditions and finds 20001 here first,
  // even on an installation that does not show the tab.
  t.push_back({0, "VelmoraWeb", C::SoloServidorWeb, false, {
    {80100000, "Configurar", C::Siempre, {
      boton(20001, "Clientes", "Ficha Clientes",
            "Si existe una relación comercial entre un Punto VelmoraWeb y la compañía matriz (franquiciados, clientes). "
            "Se debe introducir los datos en la ficha clientes y referenciarlos correctamente en la ficha de Puntos."),
      boton(26132, "Configurar Puntos", "Puntos VelmoraWeb",
            "Un punto VelmoraWeb representa una tienda o local donde se utiliza una instalación de Velmora, la cual se "
            "conectará periodicamente a la base de datos central para reportar información de cada jornada diaria.",
            true),
      boton(26151, "Conexiones Puntos", "Configurar Conexiones Puntos VelmoraWeb",
            "Permite visualizar las conexiones de diferentes instalaciones de Velmora hacia el servidor VelmoraWeb y "
            "además enlazarlas a los puntos VelmoraWeb creados por el usuario. Se puede ver un historial de conexiones "
            "en cada punto y además la versión de Velmora que se tiene actualmente instalada en cada uno."),
      boton(26150, "Contraseña Usuario DEF", "Cambiar contraseña DEF en los puntos VelmoraWeb",
            "Permite fijar una sola contraseña del usuario DEF para todos los puntos VelmoraWeb. Los cambios tendrían "
            "efecto en cada punto en el momento de la próxima transmisión de datos."),
      boton(26154, "Modificar Tienda Virtual", "Configurar Tienda Virtual VelmoraWeb",
            "Permite agregar, modificar, quitar anuncios de productos de la Tienda Virtual de VelmoraWeb"),
    }},
    {80200000, "Tienda Virtual", C::Siempre, {
      boton(26156, "Monitorear Pedidos", "Monitorear Pedidos de Tienda Virtual",
            "Permite monitorear los nuevos pedidos realizados en la tienda virtual VelmoraWeb y convertirlos en Ventas."),
    }},
    {80300000, "Puntos", C::Siempre, {
      boton(26164, "Órdenes de Entrada", "Generar órdenes de entrada o pedidos hacia los puntos",
            "Permite registrar pedidos o entradas de mercancía que cada punto (tienda) podrá descargar via Internet "
            "desde este servidor."),
      boton(26176, "Solicitudes de traslado", "Revisar y aprobar las solicitudes de traslado entre puntos",
            "Permite revisar las solicitudes de traslado de mercancía entre puntos. Al aprobar una solicitud de "
            "traslado este se convierte en orden de entrada para que el punto destino pueda descargarla."),
    }},
  }});

  // The title has to equal pestanaSeleccionada(), since ReglasCinta finds the selected tab by
  // comparing texts; if they differed, index 0 would stay selected, which on the web server is
  // VelmoraWeb. An empty caption is read from the string table at the command plus one, so 20003
  // takes text 20004 and 25009 takes 25010. No entry here has a condition, so sessions differ in
  // this tab by rights and not by which buttons they see.
  t.push_back({10000000, "Inventario", C::Siempre, true, {
    {11000000, "&Configurar", C::Siempre, {
      boton(20003, "", "Ficha Depósitos",
            "Los depósitos representan un lugar físico dentro o fuera del local donde se almacenan ciertas existencias "
            "de artículos. Velmora ya viene con un depósito predeterminado DEF."),
      boton(26073, "Unidades", "Ficha Unidades",
            "Permite configurar las distintas presentaciones que pueda tener un artículo (Unidad, caja, bultos, etc)."),
      boton(26100, "Clases Dep.", "Ficha Clases de Departamentos",
            "Las Clases de Departamentos son grupos de Departamentos."),
      boton(20005, "", "Ficha Departamentos",
            "Los departamentos son grupos de Items, a cada Departamento se le puede definir un comportamiento que "
            "afecta a los Items que pertenecen al mismo, como serialización, clase de alícuota de impuestos, etc."),
      boton(20007, "", "Ficha Marcas",
            "Permite mantener un listado de marcas comerciales. Un Item puede tener una marca comercial."),
      boton(20063, "Listas Precios", "Ficha Listas de Precio",
            "Velmora puede manejar varios precios para un Item. Cada precio de un Item debe asignarse a una lista de "
            "precios. Velmora viene con la lista de precios DEF como predeterminada."),
    }},
    {12000000, "Fichas", C::Siempre, {
      boton(25009, "", "Ficha Items",
            "Propociona acceso a la ficha Items, la cual permite al usuario configurar la descripción de cada artículo "
            "perteneciente al inventario, así como los productos y servicios."),
      boton(26059, "Items Compuestos", "Ficha Items Compuestos",
            "Un Item compuesto es aquel Item que no representa un sólo artículo sino un SET completo de otros "
            "artículos. De tal manera que cuando por ejemplo se venda un Item compuesto, se descarguen del inventario "
            "los artículos simples que pertenecen a este."),
      boton(20011, "Códigos de Barra", "Ficha Códigos de Barra",
            "Permite configurar los códigos de barra asociados a un artículo, así como imprimir etiquetas individuales."),
      boton(20013, "Consultar Seriales", "Ficha Seriales",
            "Permite consultar todos los seriales asociados a un artículo y rastrear operaciones de inventario mediante "
            "un serial."),
      boton(20031, "Precios de Venta", "Ficha Precios", kPrecios),
    }},
    {13000000, "Operaciones", C::Siempre, {
      boton(20035, "Entrada", "Entrada de Artículos", "Permite cargar existencias de artículos al Inventario"),
      boton(20061, "Salida", "Salida de Artículos", "Permite descargar existencias de artículos al Inventario"),
      boton(20094, "Traslado", "Traslado de Artículo",
            "Si se tienen varios depósitos, permite mover artículos de un depósito a otro."),
      boton(20057, "Ajuste", "Ajuste de Inventario",
            "Permite detectar diferencias de conteos físicos y realizar el correspondiente ajuste."),
      boton(26057, "Chequeo", "Chequeo de Inventario",
            "Permite contar artículos pertenecientes al inventario para finalmente detectar faltantes.", true),
      boton(26045, "Cambio Seriales", "Cambios de Seriales por Garantía", "Permite realizar un cambio de serial a un artículo."),
      boton(20065, "Ajustar Precios", "Ajustar Precios",
            "Permite realizar ajustes del precio de venta de varios artículos, según un criterio de filtro "
            "especificado.",
            true),
    }},
  }});

  // From this tab on the groups in this table have id 0, so the id no longer singles one out;
  // position and title do. 26122 is shown to Venezuelan companies, and its {siglas} marks are
  // filled in the caption, tooltip and description. Because that caption depends on the session,
  // TituloComando gives an empty text for it. For other companies Operaciones keeps 20073 and is
  // still shown, as a group is dropped when no button is left.
  t.push_back({30000000, "Compras", C::Siempre, true, {
    {0, "Fichas", C::Siempre, {
      boton(20019, "Proveedores", "Ficha Proveedores", kProveedores),
    }},
    {0, "Operaciones", C::Siempre, {
      boton(20073, "Compras y Gastos", "Ficha Compras y Gastos Varios",
            "En esta ficha se introducen los datos fiscales de las compras realizadas a los proveedores de productos y "
            "servicios, así como registrar gastos varios. El libro de compras se alimenta del contenido de esta ficha."),
      boton(26122, "Retenciones {siglas}", "Gestionar Retenciones {siglas}",
            "Permite visualizar las retenciones de {siglas} practicadas a los proveedores. Permite generar los "
            "comprobantes de retención y generar los archivos TXT que se introducen en el portal del SENIAT.",
            false, C::SoloVenezuela),
    }},
  }});

  // 26232 is the exception among these buttons: it asks for no right, so it stays available to
  // users who are refused the others, and it borrows picture 26086, that of the Servicios button
  // in Operaciones. Passing that last argument means spelling out the separator, condition and
  // right check before it. The other entries use their command number for both right and picture.
  t.push_back({90000000, "Servicios", C::Siempre, true, {
    {0, "Configurar", C::Siempre, {
      boton(26088, "Roles Generales", "Roles y Parámetros Generales de Comisiones por Servicios",
            "Permite configurar uno o varios roles que cumplen aquel empleado/a que realizan un servicio, (ejemplo: "
            "Cortador, Lavador, Granitero, etc.), además permite configurar los parámetros predeterminados asociados a "
            "cada rol."),
      boton(26102, "Roles Personales", "Parámetros Individuales de Comisiones por Servicios",
            "Permite configurar parámetros de comisiones que aplican a un servidor. Los parámetros individuales que se "
            "definan a un servidor tienen prioridad sobre los parámetros generales."),
      boton(26144, "Serv. Personalizables", "Servicios Compuestos Personalizables",
            "Permite acceder a la ventana de Servicios Compuestos Personalizables. Esta ventana permite configurar un "
            "Item tipo Servicio para convertirlo en una plantilla que posteriormente sirva para confeccionar "
            "presupuestos de instalaciones: Ejemplo: Un servicio de Instalación de Cocinas Empotradas, donde se elige "
            "entre varios tipos de topes de granito, varios tipos de griferias, varios tipos de maderas, varios tipos "
            "de cocina, etc. Cada elemento elegido de cada tipo representa un Artículo individual que termina "
            "descontándose del inventario al momento de facturar el presupuesto."),
      boton(26168, "Planes de Seguros", "Planes de Seguros",
            "Permite registrar compañías aseguradoras que subcontratan a la empresa, así como los planes que estas "
            "ofrecen"),
      boton(26232, "Estados de Servicio", "Estados de Servicio",
            "Permite registrar los estados por los que pasa una orden de servicio (por ejemplo: En espera de "
            "repuesto, En reparación, Listo para entregar), que el botón \"Estado\" de la orden ofrece, y cuáles "
            "de ellos se avisan al cliente por correo.",
            false, C::Siempre, false, 26086),
    }},
    {0, "Fichas", C::Siempre, {
      boton(20001, "Clientes", "Ficha Clientes", kClientes),
      boton(20075, "Servidores", "Ficha Personal de Ventas y Servicios (Servidores)", kPersonal),
    }},
    {0, "Operaciones", C::Siempre, {
      boton(26086, "Servicios", "Servicios",
            "Esta ventana permite registrar Servicios que presta uno o varios servidores a un cliente."),
      boton(26172, "Hojear Servicios", "Hojear Servicios",
            "Esta ventana permite visualizar en una tabla los servicios registrados en esta base de datos, permitiendo "
            "una búsqueda rápida del mismo."),
      boton(26134, "Pagos Comisiones", "Pagos de Comisiones",
            "Esta ventana permite monitorear las comisiones generadas por prestación de servicios y registrar el pago "
            "de las mismas a los servidores"),
      boton(26170, "Pagos Coberturas", "Pagos de Coberturas",
            "Esta ventana permite monitorear los pagos pendientes de las empresas aseguradoras por concepto de "
            "cobertura a los pacientes"),
    }},
    {0, "Herramientas", C::Siempre, {
      boton(26160, "Información Técnica", "Información Técnica",
            "Esta ventana permite catalogar información técnica digitalizada de productos o servicios en la base de "
            "datos. Se puede guardar información en texto plano y material de tipo imagenes, y documentos."),
      boton(26162, "Verificar IMEI", "Verificar IMEI",
            "Permite consultar en bases de datos públicas si un IMEI (Serial electrónico de celulares) fue reportado "
            "por robo/hurto. Este servicio depende de la disponibilidad en el país en cuestión."),
    }},
  }});

  // The sale buttons follow the windows the company works with, so Operaciones disappears when
  // neither office nor shop sales apply. In the {area.grupo} group a restaurant sees the five
  // entries without a condition, and a clinic ten, its own five included. kComandoAreaVentas is a
  // placeholder: ReglasCinta puts the area's icono in its place, 26166 for a clinic. It skips the
  // right check, as do 26230 and 26182, which also name pictures, 54 and 26136. Documentos offers
  // a Mexican company 26182 alone; the development environment adds 26174.
  t.push_back({40000000, "Ventas", C::Siempre, true, {
    {0, "Configurar", C::Siempre, {
      boton(25026, "Zonas", "Ficha Zonas de Venta",
            "Los Clientes se pueden agrupar siguiendo un criterio geográfico por Zonas de Venta. Esta ficha permite "
            "configurar una o varias zonas de venta."),
      boton(20077, "Comisiones", "Esquemas de Comisiones Ventas y Cobranzas",
            "Permite definir los esquemas de comisiones de los vendedores: porcentajes por lista de precios y por "
            "modo de pago, y rangos por ventas, utilidad, cobranzas y días de mora."),
      boton(20090, "Calcular Comisiones", "Calcular Comisiones",
            "Calcula y guarda las comisiones de cada mes sobre las ventas de items con tags, según las reglas de "
            "comisión por tag; lista los cálculos guardados y permite eliminarlos o emitirlos."),
    }},
    {0, "Fichas", C::Siempre, {
      boton(20001, "Clientes", "Ficha Clientes", kClientes),
      boton(20075, "Personal", "Ficha Personal de Ventas y Servicios", kPersonal),
      boton(20031, "Precios de Venta", "Ficha Precios", kPrecios),
    }},
    {0, "Operaciones", C::Siempre, {
      boton(20069, "Ventas Oficina", "Ficha Ventas por Oficina",
            "Presenta una ventana de ventas adecuada a la oficina. Permite emitir presupuestos, notas de entrega, "
            "pedidos, dos formatos de facturas y realizar ventas a crédito y en espera.", false,
            C::SoloVentasOficina),
      boton(20033, "Ventas Tienda", "Ficha Ventas para Tiendas",
            "Presenta una ventana de ventas adecuada a la tienda. Permite realizar sólo ventas en estricto contado y "
            "solo emite la factura.",
            true, C::SoloVentasTienda),
    }},
    {0, "{area.grupo}", C::SoloVentasArea, {
      boton(26114, "Ambientes", "Configurar Ambientes", "{area.ambiente}"),
      boton(26118, "{area.mesas}", "{area.mesas}", "{area.unidad}"),
      boton(26116, "Comanderas", "Configurar Comanderas",
            "Permite registrar datos de una o varias impresoras de comanda que son parte de un restaurant"),
      boton(26230, "Razones de Cancelación", "Razones de Cancelación",
            "Permite registrar las razones que se ofrecen al cancelar un renglón de una cuenta o al anular una cuenta "
            "completa.",
            false, C::Siempre, false, 54),
      boton(TablaCinta::kComandoAreaVentas, "{area.icononombre}", "{area.nombre}", "{area.explicacion}", true,
            C::Siempre, false),
      // A clinic's own windows: the reception above ("Ventas Consultorio"),
      // then the specialist's area, the appointments and the patient's files.
      boton(26196, "Área de Atención", "Área de Atención del Especialista",
            "Esta ventana presenta al especialista los pacientes que esperan por él en el área de atención, le "
            "permite atenderlos, registrar lo facturado y remitirlos a otro especialista.",
            false, C::SoloConsultorio),
      boton(26198, "Citas", "Agenda de Citas",
            "Presenta en un calendario las citas de los pacientes de cada día y permite agendar nuevas citas, "
            "moverlas a otra fecha u hora y cancelarlas.",
            false, C::SoloConsultorio),
      boton(26200, "Historial Clínico", "Historial Clínico del Paciente",
            "Permite consultar los servicios, anotaciones y archivos de un paciente, y desde allí su ficha clínica y "
            "su odontograma.",
            true, C::SoloConsultorio),
      boton(26202, "Ficha Clínica", "Ficha Clínica del Paciente",
            "Permite registrar los datos personales, la historia médica y la historia odontológica de un paciente.",
            false, C::SoloConsultorio),
      boton(26204, "Odontograma", "Odontograma del Paciente",
            "Permite registrar en el diagrama dental de un paciente el estado de cada pieza y guardar sus versiones.",
            false, C::SoloConsultorio),
    }},
    {0, "Documentos", C::SoloMexicoODesarrollo, {
      boton(26182, "Revisar CFDIs", "Revisión de CFDIs archivados",
            "Permite mostrar en una ventana todos los CFDIs y realizar operaciones tales como timbrado, envio por "
            "email al cliente o cancelacion.",
            false, C::Siempre, false, 26136),
      boton(26174, "Documentos de Venta", "Registro de Documentos de Venta",
            "Permite registrar documentos de venta emitidos por la empresa de manera externa con el fin de que "
            "aparezca en el Libro Fiscal de Ventas",
            false, C::SoloDesarrollo),
    }},
  }});

  // Neither the groups nor their buttons have a condition, so this tab is the same for each
  // session apart from the rights, which are asked under the button's own command number. A button
  // meant for one country would need its condition as the sixth argument of boton, after the
  // separator.
  t.push_back({50000000, "Caja y Bancos", C::Siempre, true, {
    {0, "Configurar", C::Siempre, {
      boton(20017, "Monedas", "Configurar Monedas",
            "Permite configurar las monedas extranjeras y su tipo de cambio actual. Para futuro uso."),
      boton(26180, "Medios de Pago", "Configurar Medios de Pago",
            "Permite determinar en el sistema los diferentes medios de pago que se pueden aceptar por caja. "
            "(Efectivo, cheques, tickets, dólares, etc.)"),
      boton(26108, "Cajas", "Configurar Cajas",
            "Velmora viene con una Caja configurada, (DEF). Si su entorno maneja simultáneamente varias cajas use esta "
            "ficha para configurar las mismas"),
      boton(26069, "Operaciones Caja", "Configurar Operaciones de Caja",
            "Permite definir los tipos de entrada y salida de efectivo que los usuarios registran en las cajas."),
      boton(20037, "Bancos", "Configurar Bancos",
            "Velmora viene con un grupo predeterminado de bancos registrados en la base de datos. Esta ficha permite "
            "editar los datos de las entidades bancarias, además permite configurar el formato de cheques.",
            true),
      boton(26184, "Asistente Bancario", "Configurar Bancos y Medios de Pago",
            "Permite crear en un solo paso el banco principal de la compañía, una de sus cuentas bancarias y los "
            "puntos de pago para tarjetas de débito y de crédito que se acreditan en esa cuenta."),
      boton(26082, "Cuentas Bancarias", "Configurar Cuentas Bancarias",
            "Permite registrar los datos de las cuentas bancarias que maneja la empresa."),
      boton(26077, "Puntos Bancarios", "Configurar Puntos de Pago Bancarios",
            "Permite registrar los datos de las máquinas que procesan los pagos por tarjetas de crédito o débito, "
            "asignándolas a las cuentas bancarias correspondientes."),
    }},
    {0, "Operaciones", C::Siempre, {
      boton(20045, "Movimiento de Caja", "Movimiento de Caja",
            "Permite monitorear el contenido de una o varias cajas configuradas en el sistema y realizar aperturas, "
            "cuadres y cierres de jornadas de caja. Además brinda acceso a las funciones de la impresora fiscal "
            "(Reportes Z y X)."),
      boton(26084, "Movimientos Bancarios", "Movimientos Bancarios",
            "Permite consultar las transacciones bancarias registradas en el sistema, así como realizar conciliaciones "
            "e imprimir sobre los cheques."),
    }},
  }});

  // Clientes and Proveedores repeat commands 20001 and 20019 from earlier tabs. Right and picture
  // follow the command number and so are shared, but the captions are separate literals: renaming
  // a button here leaves the other tabs as they were, and TituloComando still answers with the
  // earlier one. 26136 appears for Venezuelan companies; for others Operaciones keeps 20071.
  t.push_back({60000000, "Cuentas", C::Siempre, true, {
    {0, "Fichas", C::Siempre, {
      boton(20001, "Clientes", "Ficha Clientes", kClientes),
      boton(20019, "Proveedores", "Ficha Proveedores", kProveedores),
    }},
    {0, "Operaciones", C::Siempre, {
      boton(20071, "Cuentas", "Cuentas por cobrar/pagar",
            "Permite monitorear las cuentas pendientes con los clientes y proveedores e imprimir estados de cuenta. "
            "Asimismo permite realizar abonos y pagos."),
      boton(26136, "Retenciones ISLR", "Retenciones ISLR",
            "Permite monitorear las retenciones efectuadas a los pagos por concepto de Impuesto Sobre la Renta", false,
            C::SoloVenezuela),
    }},
    {0, "Cierres", C::Siempre, {
      boton(26158, "Cierres Contables", "Cierres Contables",
            "Permite acceso a la ventana Generar Información Contable, la cual recopila todas las operaciones "
            "realizadas con el sistema en un periodo seleccionado y las muestra como posibles asientos contables."),
      // The chart of accounts has no other way in from the main window.
      boton(26090, "Plan de Cuentas", "Detalle Plan de Cuentas",
            "Permite mantener los planes de cuenta de la compañía: sus cuentas, niveles y subcuentas."),
    }},
  }});
  return t;
}
}  // namespace

// Gives a reference to one shared table, so callers can loop over it without copying. Since it
// holds no session values, a change of user or company needs a fresh ReglasCinta::construir, not a
// new table.
const std::vector<TablaCinta::Pestana>& TablaCinta::pestanas() {
  // Built on the first call and kept until the process ends; if several threads arrive together,
  // C++ lets one build it while the others wait.
  static const std::vector<Pestana> tabla = construir();
  return tabla;
}

// Kept apart from pestanas() so that one definition serves each tab whose reports flag is set,
// which is every tab but VelmoraWeb. The group is built anew on each call. ReglasCinta appends it
// without testing the group's condition or whether it is empty, so a condition placed on the group
// would not hide it; one on the button would leave an empty group.
TablaCinta::Grupo TablaCinta::grupoReportes() {
  // The button asks for no right, so it is available to whoever sees the tab. ReglasCinta
  // recognises kComandoReportes and sets the REPORTES category and kImagenReportes itself, so
  // changing the picture here alone has no effect on the ribbon.
  return {kGrupoReportes, "Reportes", C::Siempre, {
    boton(kComandoReportes, "Emitir Reportes", "Emisión de Reportes",
          "Permite emitir uno o varios reportes de los que ofrece Velmora, para visualizarlos en pantalla, exportarlos "
          "o imprimirlos.",
          true, C::Siempre, false, kImagenReportes),
  }};
}
