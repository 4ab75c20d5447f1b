/*
 * Checks an item's values rule by rule and settles the ones that depend on its department.
 * ValidarItem reads the stored facts through Consultas, so the same rules run over a database or
 * over prepared answers. It changes the Item as it goes, and later rules read those settled
 * values: the serials flag forced by the department decides which branch runs next, and the
 * pattern cleared for a service decides the size range. The order of the steps is therefore part
 * of the result.
 */
#include "items/ReglasItem.h"

#include "items/AlmacenItems.h"
#include "items/IReglasDepartamentoItem.h"
#include "texto/TablaCadenas.h"

namespace {

const QString kDEF = QStringLiteral("DEF");
const QString kDosLineas = QStringLiteral("\r\n\r\n");

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// aceptado keeps its default false, so whatever is built here is a refusal; only the end of
// ValidarItem sets it to true.
ReglasItem::Resultado rechazo(const QString& mensaje, ReglasItem::Aviso aviso = ReglasItem::Aviso::Mensaje,
                              ReglasItem::Foco foco = ReglasItem::Foco::Ninguno) {
  ReglasItem::Resultado r;
  r.aviso = aviso;
  r.foco = foco;
  r.mensaje = mensaje;
  return r;
}

}  // namespace

DatosDepartamentoItem ReglasItem::ConsultasDB::DatosDepartamento(const QString& idDepartamento) {
  return Servicio<IReglasDepartamentoItem>()->DatosDepartamento(db_, idDepartamento);
}
bool ReglasItem::ConsultasDB::DepartamentoBloqueado(const QString& idDepartamento) {
  return Servicio<IReglasDepartamentoItem>()->DepartamentoBloqueado(db_, idDepartamento);
}
qint32 ReglasItem::ConsultasDB::CantidadUnidadesItem(const QString& codigo) {
  return AlmacenItems(db_).CantidadUnidadesItem(codigo);
}
bool ReglasItem::ConsultasDB::TieneExistenciaSinSeriales(const QString& codigo) {
  return AlmacenItems(db_).TieneExistenciaSinSeriales(codigo);
}
bool ReglasItem::ConsultasDB::RequiereSerialesGuardado(const QString& codigo) {
  return AlmacenItems(db_).RequiereSerialesGuardado(codigo);
}

bool ReglasItem::ModoCantidadAdmiteSeriales(qint32 modo) { return modo == kNumerosEnteros || modo == kUnaPiezaPorRenglon; }

QString ReglasItem::MensajeModoCantidadSeriales() {
  return QStringLiteral("No se puede establecer un Item que requiera seriales y al mismo tiempo su modo de cantidad "
                        "sea diferente a Numeros Enteros");
}

QString ReglasItem::TidyDescripcion(const QString& texto) {
  QString t = texto;
  // Each character is replaced on its own, so a CR LF pair inside the text leaves two blanks,
  // while those at either end go with the trim.
  t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t.trimmed().toUpper();
}

QString ReglasItem::DepartamentoPermitido(const Item& item, Consultas& consultas) {
  // The department the item was loaded with passes even when it is protected, so an existing item
  // can be saved without moving it. A new item has no loaded department and gets the full check.
  // The query comes last and runs only when neither of the first two conditions has settled the
  // matter.
  if (item.departamento.compare(item.departamentoCargado, Qt::CaseInsensitive) == 0 ||
      item.permisoDepartamentoProtegido || !consultas.DepartamentoBloqueado(item.departamento))
    return {};
  return QStringLiteral("El departamento seleccionado ") + item.departamento +
         QStringLiteral(" está protegido y no se puede seleccionar desde este ficha porque el usuario ") +
         item.usuario + QStringLiteral(" no tiene el permiso requerido.") + kDosLineas +
         QStringLiteral("Favor seleccione un departamento que no esté protegido");
}

ReglasItem::EstadoSerial ReglasItem::SerialesDepartamento(bool permitirEdicion, bool agregar, bool marcadoActual,
                                                          const DatosDepartamentoItem& departamento) {
  // Without the right to edit, or for an existing item, the department has no say and the current
  // mark is returned unchanged.
  if (!permitirEdicion || !agregar) return {false, marcadoActual};
  return {!departamento.SerialesFijos(), departamento.SerialesPredeterminados()};
}

ReglasItem::Resultado ReglasItem::ValidarItem(Item& item, Consultas& consultas) {
  // DEF is a reserved code, refused before any query is made.
  if (item.codigo == kDEF) {
    Resultado r = rechazo(cadena(36875));
    r.tituloCard = true;
    return r;
  }
  // A negative index means that no entry of the list is selected; the department below follows the
  // same rule, so the queries further down run with a selected department.
  if (item.indiceMarca < 0)
    return rechazo(QStringLiteral("Favor seleccione una marca válida de la lista"), Aviso::ErrorValidacion, Foco::Marca);
  if (item.indiceDepartamento < 0)
    return rechazo(QStringLiteral("Favor seleccione un departamento válido de la lista"), Aviso::ErrorValidacion,
                   Foco::Departamento);
  if (item.departamento == kDEF && !item.permisoDepartamentoDEF)
    return rechazo(QStringLiteral("Favor seleccione un departamento diferente a DEF"));
  const QString protegido = DepartamentoPermitido(item, consultas);
  if (!protegido.isEmpty()) return rechazo(protegido, Aviso::Mensaje, Foco::Departamento);

  const DatosDepartamentoItem depto = consultas.DatosDepartamento(item.departamento);
  // The list had an entry but its data was not found. The refusal carries no text, only the beep,
  // and the rules below can rely on depto being filled.
  if (!depto.Encontrado) return rechazo(QString(), Aviso::Pitido);

  // A department that fixes serials overrides the mark of a new item silently. An existing item is
  // not converted this way: if the department demands serials and the item has none, the save is
  // refused.
  if (depto.SerialesFijos()) {
    if (item.agregar) {
      item.requiereSeriales = depto.SerialesPredeterminados();
    } else if (depto.SerialesPredeterminados() && !item.requiereSeriales) {
      Resultado r = rechazo(QStringLiteral("El departamento seleccionado \"") + item.departamento +
                                QStringLiteral("\" es solo para Items serializados y este Item no fue creado como "
                                               "serializado.") +
                                kDosLineas +
                                QStringLiteral("Favor seleccione un departamento que no sea para Items serializados"),
                            Aviso::Mensaje, Foco::Departamento);
      r.tituloPropio = QStringLiteral("Departamento no válido");
      return r;
    }
  }

  const qint32 unidades = consultas.CantidadUnidadesItem(item.codigo);
  // One unit, or none yet, is the normal case; from two on the item counts as having several
  // presentations, which serials, services, composites and size patterns all exclude.
  const bool variasUnidades = unidades >= 2;

  if (item.requiereSeriales) {
    if (variasUnidades)
      return rechazo(QStringLiteral("No se puede establecer un Item que requiera seriales y que maneje multiples "
                                    "unidades.") +
                     kDosLineas +
                     QStringLiteral("Favor corrija el campo \"Requiere Seriales\" o seleccione un departamento que no "
                                    "requiera seriales."));
    if (item.indicePatron > 0)
      return rechazo(QStringLiteral("No se puede establecer un Item que requiera seriales y al mismo tiempo aplique "
                                    "tallas.") +
                     kDosLineas + QStringLiteral("Favor ajuste el campo \"Aplica Tallas\" a \"(normal)\"."));
    // Pieces already in stock without serials could not be told apart afterwards, so the stock has
    // to be brought to zero before the item is converted.
    if (consultas.TieneExistenciaSinSeriales(item.codigo))
      return rechazo(QStringLiteral("Este Item ") + item.codigo +
                     QStringLiteral(" actualmente no requiere seriales y tiene existencia registrada.") + kDosLineas +
                     QStringLiteral("Para convertirlo en un Item que requiere seriales, debe primero establecer toda "
                                    "su existencia a cero a través de salidas o ajustes de inventario."));
    if (!ModoCantidadAdmiteSeriales(item.modoCantidad)) return rechazo(MensajeModoCantidadSeriales());
    // A serialised item is kept in inventory whatever the card said; a service department further
    // down sets this back to false.
    item.inventariar = true;
  } else if (consultas.RequiereSerialesGuardado(item.codigo)) {
    // Reached when the item is now unmarked but its stored row requires serials: the condition can
    // be added to an item, not taken away here.
    return rechazo(QStringLiteral("No se puede quitar la condición \"Requiere Seriales\" al Item ") + item.codigo);
  }

  if (depto.EsServicio) {
    if (variasUnidades)
      return rechazo(QStringLiteral("No se puede definir este Item como servicio porque el mismo tiene definidas "
                                    "varias unidades o presentaciones. Favor ajuste seleccione un departamento "
                                    "adecuado."));
    if (item.tipoItem == 1)
      return rechazo(QStringLiteral("No puede establecerse como servicio a un Item compuesto. Favor seleccione otro "
                                    "departamento o revise la ficha \"Items Compuestos\" de este código"));
    // These come after the serials rules so that the service settings have the last word. Setting
    // indicePatron to 0 also makes the size step below clear patronDesde and patronHasta.
    item.requiereSeriales = false;
    item.inventariar = false;
    item.indicePatron = 0;
    item.tipoItem = 2;
  } else if (item.tipoItem != 1) {
    // A type 2 left from an earlier service department falls back to 0 once the department is no
    // longer one of services; type 1, composite, is kept.
    item.tipoItem = 0;
  }

  // Services with several units were refused above, so only a composite can still be stopped here.
  if (item.tipoItem != 0 && variasUnidades)
    return rechazo(QStringLiteral("No se puede definir este Item como compuesto o servicio y al mismo tiempo "
                                  "definirle varias unidades o presentaciones."));

  // Tidied before the empty test, so a description made of blanks or line breaks counts as empty.
  item.descripcion = TidyDescripcion(item.descripcion);
  if (item.descripcion.isEmpty()) {
    QString campo = cadena(35016);
    // The field name is taken from a caption that may end in a colon, which is cut so that it does
    // not end the message.
    if (campo.endsWith(QLatin1Char(':'))) campo.chop(1);
    Resultado r = rechazo(cadena(10007) + campo, Aviso::Globo, Foco::Descripcion);
    r.tituloCard = true;
    return r;
  }

  // Without a pattern a size range has no meaning; an old range such as 3 to 8 is reset to 0 and 0
  // instead of being stored.
  if (item.indicePatron <= 0) {
    item.patronDesde = 0;
    item.patronHasta = 0;
  } else if (variasUnidades) {
    Resultado r = rechazo(QStringLiteral("No se puede definir un Item que maneje multiples tallas y al mismo tiempo "
                                         "multiples unidades"));
    r.tituloCard = true;
    return r;
  }

  Resultado r;
  r.aceptado = true;
  // The department data is handed back only with an accepted item; in a refusal this member keeps
  // its defaults.
  r.departamento = depto;
  return r;
}

QString ReglasItem::AyudaTipoPorDepartamento(qint32 tipoItem, const DatosDepartamentoItem& departamento) {
  // Tested before the department, so a composite gets no hint even in a department of services.
  if (tipoItem == 1) return {};
  if (departamento.Encontrado && departamento.EsServicio)
    return QStringLiteral("Servicio: los Items del departamento ") + departamento.idDepartamento +
           QStringLiteral(" son servicios.");
  return QStringLiteral("Para crear un servicio, elija un departamento de servicios (en la ficha del departamento, "
                        "pestaña \"Servicios\": \"Los Items que pertenecen a este departamento son servicios\").");
}
