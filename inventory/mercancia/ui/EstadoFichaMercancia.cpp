/*
 * Derives the state of the goods window's controls from a set of conditions, with no widget or
 * database access, so equal conditions give equal results. Most rules combine three facts: whether
 * the fields are shown, whether the document is being composed and whether the current line may be
 * edited.
 */
#include "EstadoFichaMercancia.h"

EstadoFichaMercancia EstadoFichaMercancia::Calcular(const Condiciones& c) {
  EstadoFichaMercancia e;
  const bool f = c.Campos;
  const bool comp = c.Componiendo;
  // A line is editable only while composing, so LineaEditable left true on a stored document has
  // no effect.
  const bool editable = c.LineaEditable && comp;

  e.IntroVisible = !f;
  e.CodigoHabilitado = !f;
  e.DescargarWebVisible = !f && c.RecepcionWeb;
  e.CamposVisibles = f;
  e.EtiquetaArticuloHabilitada = comp;
  e.DocumentosBloqueados = c.Anulado || c.PedidoWebCompleto;
  e.PedidoBloqueado = e.DocumentosBloqueados || c.PedidoFijo;
  e.FechasHabilitadas = comp;
  e.DestinoVisible = f && c.ModoWeb;
  e.PuntoDestinoHabilitado = comp && !c.ConRenglones;
  // Shown on stored documents at any workstation, but while composing only where imports may be
  // entered; web-order mode hides it.
  e.ProcedenciaVisible = f && !c.ModoWeb && (c.EstacionImportacion || !comp);
  e.ProcedenciaBloqueada = !(comp && !c.ConRenglones);
  e.TasaVisible = comp;
  e.DivisaHabilitada = comp && !c.ConRenglones;
  e.CorrelativosVisibles = f && !comp;
  e.CorrelativosHabilitados = c.PermitirEdicion;
  e.ItemHabilitado = comp;

  e.ArticuloHabilitado = !c.ArticuloBloqueado;
  // An entry can be validated once. On a posted exit the same button changes its role, and with it
  // the right required.
  if (c.Entrada) {
    e.ValidarHabilitado = c.ConRenglones && c.PermisoValidarRecepcion && !c.Realizado && !c.Anulado;
    e.TextoValidar = QStringLiteral("&Validar");
  } else if (c.Realizado) {
    // A posted exit releases its serials instead.
    e.ValidarHabilitado = c.ConRenglones && c.PermisoLiberarSeriales && !c.Anulado;
    e.TextoValidar = QStringLiteral("Li&b Serial");
  } else {
    e.ValidarHabilitado = c.ConRenglones && c.PermisoValidarRecepcion && !c.Anulado;
    e.TextoValidar = QStringLiteral("&Validar");
  }
  // Not a plain copy of Validar: a posted exit with lines and the serial right has Validar enabled
  // but the subtotal disabled.
  e.SubTotalHabilitado = e.ValidarHabilitado && !c.Realizado && !c.Anulado;
  e.GuardarOrdenHabilitado = comp && c.PermisoGuardarOrden && !c.ModoWeb;
  e.EmitirHabilitado = !comp && !c.Anulado;
  e.AnularVisible = f && !c.ModoWeb;
  e.AnularHabilitado = c.PermitirAnular && !c.AbiertoPorClave;
  e.SerialesVisible = f && !c.ModoWeb;
  e.SerialesHabilitado = c.ConRenglones;
  e.QuitarHabilitado = comp;
  e.PanelLineaVisible = f && comp;
  e.PanelInformacionVisible = f && !comp;
  e.EdicionLineaVisible = e.PanelLineaVisible && editable;
  e.DescripcionHabilitada = editable;
  e.DepositoBloqueado = !comp;
  e.UnidadBloqueada = !editable;
  e.CantidadHabilitada = editable;
  e.CantidadBloqueada = !editable;
  e.CostoHabilitado = editable;
  // Unlike the quantity, the cost is not locked outside composing; there CostoHabilitado is
  // already false.
  e.CostoBloqueado = comp && !c.LineaEditable;
  e.DescuentoHabilitado = editable;
  // Locking is separate from enabling: without the discount right the field is enabled on an
  // editable line, yet locked.
  e.DescuentoBloqueado = !(editable && c.PermisoDescuento && !c.ModoImportado);
  e.AgregarHabilitado = editable;
  // Disabled only when both hold; a document opened by key without the single-record limit can
  // still be browsed.
  e.RevisarHabilitado = !(c.AbiertoPorClave && c.RegistroUnico);
  return e;
}
