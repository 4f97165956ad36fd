公司常用文档
<h1>公司常用文档</h1>
<ul>
<li><a href="../page_gs/doc1.htm">企业名称预先核准申请书</a></li>
<li><a href="../page_gs/doc2.htm">企业名称预先核准通知书</a></li>
<li><a href="../page_gs/Gong_Si_Fa.htm">中华人民共和国公司法</a></li>
<li><a href="../page_gs/doc888.htm">更多下载...</a></li>
</ul>
<h2>取名知识</h2>
<ul>
<li><a href="../page_Gs/xuzhi.htm">重要取名知识(必看)</a></li>
</ul>
