/*
 * Holds the choices of the items filter and gives them back as text and as positional lists.
 * Respuestas gathers the results: ReporteLibre tells whether anything restricts, Descriptor puts
 * it into words, and ValoresListas and ValoresChk fill positions fixed by the Lista and Casilla
 * enums. AplicarChk goes the other way, taking box values in and then bringing the serial boxes
 * into line through Seriales. The order of the fixed entries matters, because the choices are kept
 * as indexes into them.
 */
#include "FiltroItems.h"

const QString FiltroItems::kPrefijoGrupo = QStringLiteral("GR: ");

// The positions are the values of existencia that Descriptor tests, so a new entry needs its case
// there.
QStringList FiltroItems::EntradasExistencia() {
  return {QStringLiteral("(Todas)"), QStringLiteral("Por Encima de Máximo"), QStringLiteral("Por Debajo del Mínimo 1"),
          QStringLiteral("Por debajo del Minimo 2"), QStringLiteral("Entre el Minimo 1 y el Minimo 2")};
}

QStringList FiltroItems::EntradasInventariar() {
  return {QStringLiteral("(Todos)"), QStringLiteral("Pertenece a Inventario"),
          QStringLiteral("No Pertenece a Inventario")};
}

QStringList FiltroItems::EntradasOrdenar() {
  return {QStringLiteral("Código"), QStringLiteral("Marca"), QStringLiteral("Departamento"),
          QStringLiteral("Existencia"), QStringLiteral("Descripción")};
}

// An existencia or inventariar of 0 or less counts as no restriction. soloSerializados counts only
// while habilitarBotonSeriales is set, and ordenar is not looked at.
bool FiltroItems::ReporteLibre() const {
  return !departamento.Elegida() && !clase.Elegida() && !deposito.Elegida() && !marca.Elegida() &&
         !proveedor.Elegida() && existencia <= 0 && inventariar <= 0 && incluirCantidadCero && !soloActivos &&
         !soloExento && hastaEsUltimo && desdeEsPrimero && (!soloSerializados || !habilitarBotonSeriales);
}

QString FiltroItems::Descriptor(const QString& separador, const QString& sufijo) const {
  // Returns without sufijo. A chosen order alone also ends here, since ReporteLibre ignores it; it
  // is described only beside a real restriction.
  if (ReporteLibre()) return QStringLiteral("(Todos los elementos)");
  QStringList partes;
  if (soloExento) partes << QStringLiteral("Solo artículos exento de impuesto");
  const QStringList ordenes = EntradasOrdenar();
  // Index 0 is the default order and is not mentioned; the upper bound keeps at() within the list.
  if (ordenar >= 1 && ordenar < ordenes.size()) partes << QStringLiteral("Ordenar por: ") + ordenes.at(ordenar);
  // Each end is named only when it was moved: with just the lower one changed to A10 the part
  // reads "Código desde A10".
  if (!desdeEsPrimero || !hastaEsUltimo) {
    QString codigo = QStringLiteral("Código");
    if (!desdeEsPrimero) codigo += QStringLiteral(" desde ") + desde;
    if (!hastaEsUltimo) codigo += QStringLiteral(" hasta ") + hasta;
    partes << codigo;
  }
  // A chosen class hides the department here, as it does in ValoresListas, so the text and the
  // values agree.
  if (clase.Elegida()) partes << QStringLiteral("Clase: ") + clase.texto;
  else if (departamento.Elegida()) partes << QStringLiteral("Departamento: ") + departamento.texto;
  if (marca.Elegida()) partes << QStringLiteral("Marca: ") + marca.texto;
  if (deposito.Elegida()) partes << QStringLiteral("Depósito: ") + deposito.texto;
  if (proveedor.Elegida()) partes << QStringLiteral("Proveedor: ") + proveedor.texto;
  switch (existencia) {
    case 1: partes << QStringLiteral("Existencia por encima del máximo."); break;
    case 2: partes << QStringLiteral("Existencia por debajo del mínimo 1."); break;
    case 3: partes << QStringLiteral("Existencia por debajo del Mínimo 2"); break;
    case 4: partes << QStringLiteral("Existencia entre el Mínimo 1 y el Mínimo 2"); break;
    default: break;
  }
  if (inventariar == 1) partes << QStringLiteral("Items que pertenecen a Inventario");
  else if (inventariar == 2) partes << QStringLiteral("Items que no pertenecen a Inventario");
  if (!incluirCantidadCero) partes << QStringLiteral("No se incluyen Items con cantidad Cero");
  if (soloActivos) partes << QStringLiteral("Se muestran solamente Items activos");
  if (soloSerializados) partes << QStringLiteral("Sólo Items Serializados");
  return partes.join(separador) + sufijo;
}

// Recognises a group by the prefix of its text: "GR: NORTE" gives the code "NORTE". Index 0 is not
// refused here, so callers test Elegida() as well. grupo is left untouched when the answer is
// false.
bool FiltroItems::EsGrupoDeposito(QString* grupo) const {
  if (deposito.indice < 0 || deposito.texto.isEmpty() || !deposito.texto.startsWith(kPrefijoGrupo)) return false;
  if (grupo) *grupo = deposito.texto.mid(kPrefijoGrupo.size());
  return true;
}

QStringList FiltroItems::ValoresListas() const {
  // Starts as nine empty strings; a position left empty means that list does not restrict.
  QStringList v(kNumeroListas);
  // The order goes out as a number, not as text, held to 0 to 4, the positions of EntradasOrdenar.
  v[kOrdenar] = QString::number(qBound(0, ordenar, 4));
  if (!desdeEsPrimero) v[kDesde] = desde;
  if (!hastaEsUltimo) v[kHasta] = hasta;
  if (deposito.Elegida()) {
    QString grupo;
    v[kDeposito] = EsGrupoDeposito(&grupo) ? grupo : deposito.texto;
  }
  if (marca.Elegida()) v[kMarca] = marca.texto;
  // A chosen class wins over the department.
  if (departamento.Elegida() && !clase.Elegida()) v[kDepartamento] = departamento.texto;
  if (proveedor.Elegida()) v[kProveedor] = proveedor.texto;
  const QStringList existencias = EntradasExistencia();
  // Unlike the other lists this one is filled even when nothing is chosen: index 0 gives
  // "(Todas)", and an index out of range goes to the nearest entry.
  v[kExistencia] = existencias.value(qBound(0, existencia, int(existencias.size()) - 1));
  if (clase.Elegida()) v[kClase] = clase.texto;
  return v;
}

QList<bool> FiltroItems::ValoresChk() const {
  // The order must follow the Casilla enum, because AplicarChk reads the same list back by those
  // positions.
  return {mostrarCantidad, agruparPorDepositos, incluirCantidadCero, soloActivos};
}

void FiltroItems::AplicarChk(const QList<bool>& valores) {
  // A list shorter than four leaves the boxes it does not reach as they were.
  mostrarCantidad = valores.value(kMostrarCantidad, mostrarCantidad);
  agruparPorDepositos = valores.value(kAgruparPorDepositos, agruparPorDepositos);
  incluirCantidadCero = valores.value(kIncluirCantidadCero, incluirCantidadCero);
  soloActivos = valores.value(kSoloActivos, soloActivos);
  // Must come after agruparPorDepositos is updated, since the state of the serial boxes depends on
  // its new value.
  const EstadoSeriales s = Seriales(habilitarBotonSeriales, agruparPorDepositos, mostrarSeriales);
  mostrarSeriales = s.mostrarMarcado;
  if (!s.soloHabilitado) soloSerializados = false;
}

// With serials allowed and grouping on, all three results are true even if the box was not ticked.
// With grouping off, an existing tick stays and keeps soloHabilitado true; without a tick
// everything is false, and AplicarChk then clears soloSerializados.
FiltroItems::EstadoSeriales FiltroItems::Seriales(bool habilitarBotonSeriales, bool agruparPorDepositos,
                                                  bool mostrarMarcado) {
  EstadoSeriales e;
  e.mostrarHabilitado = habilitarBotonSeriales && agruparPorDepositos;
  e.mostrarMarcado = mostrarMarcado || e.mostrarHabilitado;
  e.soloHabilitado = e.mostrarMarcado;
  return e;
}

FiltroItems::Respuesta FiltroItems::Respuestas() const {
  Respuesta r;
  r.reporteLibre = ReporteLibre();
  r.condicionFiltro = Descriptor(QStringLiteral("\r\n"), QStringLiteral(". "));
  r.valoresListas = ValoresListas();
  r.valoresChk = ValoresChk();
  // Elegida() is needed here because EsGrupoDeposito accepts index 0.
  r.esGrupo = deposito.Elegida() && EsGrupoDeposito();
  return r;
}

// Overwrites whatever the four lists held. All the boxes come out true, which differs from the
// defaults in Peticion, where grouping and active-only are false.
void FiltroItems::ArreglosIniciales(QList<bool>& habilitarListas, QStringList& valoresListas,
                                    QList<bool>& habilitarChk, QList<bool>& valoresChk) {
  habilitarListas = QList<bool>(kNumeroListas, true);
  valoresListas = QStringList(kNumeroListas);
  habilitarChk = QList<bool>(kNumeroCasillas, true);
  valoresChk = QList<bool>(kNumeroCasillas, true);
}
